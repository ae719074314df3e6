/*
 * Builds labels and system labels through one Apply step that sets transparency, caption, font,
 * wrapping, alignment, background colour and enabled state. A system label is always shown empty
 * here. Its refresh instead copies the model's text to the form's system label with the same ID.
 */
#include "ui/TFormTypeLabel.h"

#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "ui/BarvaColor.h"

namespace {

Qt::Alignment LabelAlignment(const TTFLabel& aLabel)
{
    Qt::Alignment result;
    // The horizontal alignment comes from Zarovnani and the vertical one from Umisteni; unknown
    // values fall back to left and top. For example, zrCenter with umBottom gives AlignHCenter |
    // AlignBottom.
    switch (aLabel.Zarovnani()) {
    case zrRight:
        result = Qt::AlignRight;
        break;
    case zrCenter:
        result = Qt::AlignHCenter;
        break;
    default:
        result = Qt::AlignLeft;
        break;
    }
    switch (aLabel.Umisteni()) {
    case umCenter:
        return result | Qt::AlignVCenter;
    case umBottom:
        return result | Qt::AlignBottom;
    default:
        return result | Qt::AlignTop;
    }
}

} // namespace

QWidget* TFormTypeLabel::CreateControl(TTFLabel& aLabel, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormLabel(aContext.PanelForm), aLabel, aContext);
    // A system label's text comes with the clock's first tick.
    Apply(*control, aLabel, aLabel.Typ == toSysLabel ? QString() : aLabel.Text, aContext);
    return control;
}

void TFormTypeLabel::RefreshControl(TFormLabel& aControl, const TTFLabel& aLabel,
                                    const TFormBuildContext& aContext) const
{
    if (aLabel.Typ != toSysLabel) {
        Apply(aControl, aLabel, aLabel.Text, aContext);
        return;
    }
    // The clock writes the shown form's prefix and the time at its next tick.
    Apply(aControl, aLabel, QString(), aContext);
    // Without a form, or with no system label of this ID on it, nothing is passed on.
    if (TTFSysLabel* shown = aContext.Form ? aContext.Form->getSysLabelID(aLabel.ID) : nullptr) {
        shown->Text = aLabel.Text;
    }
}

void TFormTypeLabel::Apply(TFormLabel& aControl, const TTFLabel& aLabel, const QString& aCaption,
                           const TFormBuildContext& aContext)
{
    // A label in the form's own colour counts as transparent.
    const bool transparent = aLabel.Barva == aContext.FormBarva;
    aControl.SetTransparent(transparent);
    aControl.SetText(aCaption);
    ApplyFont(aControl, aLabel, aContext);
    aControl.SetWordWrap(aLabel.WordWrap());
    aControl.SetAlignment(LabelAlignment(aLabel));
    if (!transparent) { // a transparent label paints no background of its own
        SetControlColour(aControl, QPalette::Window, BarvaToColor(aLabel.Barva));
    }
    aControl.setEnabled(aLabel.Enabled);
}
