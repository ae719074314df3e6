/*
 * Builds image controls. The picture is set once at creation; creation and refresh both set only
 * the enabled state, from EnabledAndWritable.
 */
#include "ui/TFormTypeImage.h"

QWidget* TFormTypeImage::CreateControl(TTFImage& aImage, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormImage(aContext.PanelForm), aImage, aContext);
    control->SetPicture(aImage.Picture.Image());
    RefreshControl(*control, aImage, aContext);
    return control;
}

void TFormTypeImage::RefreshControl(TFormImage& aControl, const TTFImage& aImage, const TFormBuildContext&) const
{
    aControl.setEnabled(EnabledAndWritable(aImage));
}
