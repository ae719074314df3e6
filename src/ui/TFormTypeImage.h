#pragma once

#include "form/TTFImage.h"
#include "ui/TFormImage.h"
#include "ui/TFormTypeOf.h"

// Images (toImage): the picture fitted into the box with its proportions,
// from the top-left corner. A refresh changes only the enabled state.
class TFormTypeImage final : public TFormTypeOf<TTFImage, TFormImage>
{
public:
    TFormTypeImage() : TFormTypeOf(fckImage, false) {}

protected:
    QWidget* CreateControl(TTFImage& aImage, TFormBuildContext& aContext) const override;
    void RefreshControl(TFormImage& aControl, const TTFImage& aImage, const TFormBuildContext& aContext) const override;
};
