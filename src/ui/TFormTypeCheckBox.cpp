/*
 * Builds check boxes and keeps them in step with the model. Creation and refresh both set caption,
 * font, ticked state, colour, background and enabled state, and storing copies the ticked state
 * back.
 */
#include "ui/TFormTypeCheckBox.h"

#include "ui/BarvaColor.h"

QWidget* TFormTypeCheckBox::CreateControl(TTFCheckBox& aCheck, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TCheckboxEx(aContext.PanelForm), aCheck, aContext);
    RefreshControl(*control, aCheck, aContext);
    return control;
}

void TFormTypeCheckBox::RefreshControl(TCheckboxEx& aControl, const TTFCheckBox& aCheck,
                                       const TFormBuildContext& aContext) const
{
    const QColor colour = BarvaToColor(aCheck.Barva);
    aControl.SetCaption(aCheck.Text);
    ApplyFont(aControl, aCheck, aContext);
    // A refresh overwrites any tick the operator set but has not yet stored.
    aControl.SetChecked(aCheck.Checked);
    aControl.SetColor(colour);
    // The form panel has the form's colour (a build sets it first).
    aControl.SetParentBackground(colour == aContext.PanelForm->palette().color(QPalette::Window));
    aControl.setEnabled(EnabledAndWritable(aCheck));
}

void TFormTypeCheckBox::StoreControl(TCheckboxEx& aControl, TTFCheckBox& aCheck) const
{
    aCheck.Checked = aControl.Checked();
}
