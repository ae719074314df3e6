/*
 * Builds speed gauges that paint from the model object handed to the control. A refresh writes
 * into that shown object rather than into the control's own properties.
 */
#include "ui/TFormTypeSpeedProgressBar.h"

#include "form/TTxtParam.h"

QWidget* TFormTypeSpeedProgressBar::CreateControl(TTFSpeedProgressBar& aGauge, TFormBuildContext& aContext) const
{
    return Registered(new TMySpeedProgressBar(aContext.PanelForm, &aGauge, aContext.Zoom), aGauge, aContext);
}

void TFormTypeSpeedProgressBar::RefreshControl(TMySpeedProgressBar& aControl, const TTFSpeedProgressBar& aGauge,
                                               const TFormBuildContext&) const
{
    // This is the object the gauge was built with. Without one, nothing is copied and nothing
    // repaints.
    TTFSpeedProgressBar* shown = aControl.SpeedProgressBar();
    if (!shown) {
        return;
    }
    // Through the model's setters, in this order: the gauge paints from it.
    shown->BarColor = aGauge.BarColor;
    shown->Text = aGauge.Text;
    // TextX is copied only when both sides have one; otherwise the shown object keeps its own.
    if (shown->TextX && aGauge.TextX) {
        shown->TextX->Assign(*aGauge.TextX);
    }
    shown->SetMin(aGauge.Min());
    shown->SetMax(aGauge.Max());
    shown->SetPosition(aGauge.Position());
    shown->Barva = aGauge.Barva;
    // Schedules a repaint so the gauge shows the copied values.
    aControl.update();
}
