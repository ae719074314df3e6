#pragma once

#include "form/TTFDrawBox.h"
#include "ui/TFormTypeOf.h"
#include "ui/TMyDrawBox.h"

// Signature boxes (toDrawBox): a white bitmap the operator writes on; with a
// ready signature pad the lowest tenth of the box is the pad's button
// instead. The drawing goes back into the object as a JPEG picture. A refresh
// changes nothing of it.
class TFormTypeDrawBox final : public TFormTypeOf<TTFDrawBox, TMyDrawBox>
{
public:
    TFormTypeDrawBox() : TFormTypeOf(fckDrawBox) {}
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;

protected:
    QWidget* CreateControl(TTFDrawBox& aDrawBox, TFormBuildContext& aContext) const override;
    void StoreControl(TMyDrawBox& aControl, TTFDrawBox& aDrawBox) const override;
};
