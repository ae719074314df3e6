#pragma once

#include "form/TTFCheckBox.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormTypeOf.h"

// Check boxes (toCheckBox): caption, ticked state, colour; the parent's
// background shows through exactly when the box has the form panel's colour.
// A refresh sets all of it again, the ticked state included.
class TFormTypeCheckBox final : public TFormTypeOf<TTFCheckBox, TCheckboxEx>
{
public:
    TFormTypeCheckBox() : TFormTypeOf(fckCheckBoxEx) {}

protected:
    QWidget* CreateControl(TTFCheckBox& aCheck, TFormBuildContext& aContext) const override;
    void RefreshControl(TCheckboxEx& aControl, const TTFCheckBox& aCheck,
                        const TFormBuildContext& aContext) const override;
    void StoreControl(TCheckboxEx& aControl, TTFCheckBox& aCheck) const override;
};
