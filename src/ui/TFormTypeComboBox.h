#pragma once

#include "form/TTFComboBox.h"
#include "ui/TFormComboBox.h"
#include "ui/TFormTypeOf.h"

// Combo boxes (toComboBox): a drop-down list (ListStyle) whose selection is
// the first item equal to Text, or an editable box; a list with
// EventOnChangeData answers the form as soon as its selection changes. Items,
// selection and text are the operator's once built: a refresh keeps them.
class TFormTypeComboBox final : public TFormTypeOf<TTFComboBox, TFormComboBox>
{
public:
    TFormTypeComboBox() : TFormTypeOf(fckComboBox) {}

protected:
    QWidget* CreateControl(TTFComboBox& aCombo, TFormBuildContext& aContext) const override;
    // Font, the colour of the box and of its button, enabled unless read-only.
    void RefreshControl(TFormComboBox& aControl, const TTFComboBox& aCombo,
                        const TFormBuildContext& aContext) const override;
    void StoreControl(TFormComboBox& aControl, TTFComboBox& aCombo) const override;
};
