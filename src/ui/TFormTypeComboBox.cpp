/*
 * Builds combo boxes. A ListStyle model gives a fixed list, any other an editable box that never
 * adds typed text as an item. Creation applies the refreshable look first, then fills the items
 * and sets the text or the selection. A refresh touches only the look, and storing copies the
 * current text back.
 */
#include "ui/TFormTypeComboBox.h"

#include "ui/BarvaColor.h"
#include "ui/TFormControlEvents.h"

QWidget* TFormTypeComboBox::CreateControl(TTFComboBox& aCombo, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormComboBox(aContext.PanelForm), aCombo, aContext);
    control->setEditable(!aCombo.ListStyle);
    control->setInsertPolicy(QComboBox::NoInsert);
    RefreshControl(*control, aCombo, aContext);
    control->addItems(aCombo.Items);
    if (!aCombo.ListStyle) {
        control->setEditText(aCombo.Text);
        // An editable box gets no change signal; its text is picked up only when it is stored.
        return control;
    }
    control->setCurrentIndex(aCombo.ItemIndex());
    if (aCombo.EventOnChangeData && aContext.Events) {
        TFormControlEvents* events = aContext.Events;
        const int id = aCombo.ID;
        QObject::connect(control, &QComboBox::currentIndexChanged, events,
                         [events, control, id] { Q_EMIT events->ComboChanged(control, id); });
    }
    return control;
}

void TFormTypeComboBox::RefreshControl(TFormComboBox& aControl, const TTFComboBox& aCombo,
                                       const TFormBuildContext& aContext) const
{
    ApplyFont(aControl, aCombo, aContext);
    const QColor colour = BarvaToColor(aCombo.Barva);
    QPalette palette = aControl.palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    aControl.setPalette(palette);
    aControl.setEnabled(EnabledAndWritable(aCombo));
}

void TFormTypeComboBox::StoreControl(TFormComboBox& aControl, TTFComboBox& aCombo) const
{
    aCombo.Text = aControl.currentText();
}
