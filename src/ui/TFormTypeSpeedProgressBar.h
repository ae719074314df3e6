#pragma once

#include "form/TTFSpeedProgressBar.h"
#include "ui/TFormTypeOf.h"
#include "ui/TMySpeedProgressBar.h"

// Speed gauges (toSpeedProgressBar): the round gauge paints straight from
// its model object at the live zoom. A refresh copies the refresh object's
// values into that shown object and repaints the gauge.
class TFormTypeSpeedProgressBar final : public TFormTypeOf<TTFSpeedProgressBar, TMySpeedProgressBar>
{
public:
    TFormTypeSpeedProgressBar() : TFormTypeOf(fckSpeedProgressBar, false) {}

protected:
    QWidget* CreateControl(TTFSpeedProgressBar& aGauge, TFormBuildContext& aContext) const override;
    void RefreshControl(TMySpeedProgressBar& aControl, const TTFSpeedProgressBar& aGauge,
                        const TFormBuildContext& aContext) const override;
};
