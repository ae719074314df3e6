/*
 * Builds progress bars. Background and orientation are set once at creation; everything else goes
 * through RefreshControl, which a later partial refresh calls again.
 */
#include "ui/TFormTypeProgressBar.h"

#include "ui/BarvaColor.h"

QWidget* TFormTypeProgressBar::CreateControl(TTFProgressBar& aBar, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormProgressBar(aContext.PanelForm), aBar, aContext);
    control->SetBackgroundColor(BarvaToColor(aBar.Barva));
    // Any orientation other than boHorizontal gives a standing bar.
    control->SetOrientation(aBar.Orientation == boHorizontal ? Qt::Horizontal : Qt::Vertical);
    RefreshControl(*control, aBar, aContext);
    return control;
}

void TFormTypeProgressBar::RefreshControl(TFormProgressBar& aControl, const TTFProgressBar& aBar,
                                          const TFormBuildContext& aContext) const
{
    aControl.SetBarColor(BarvaToColor(aBar.BarColor));
    aControl.SetText(aBar.Text);
    ApplyFont(aControl, aBar, aContext);
    // The range and position are read from the model's accessors each time a refresh runs.
    aControl.SetMin(aBar.Min());
    aControl.SetMax(aBar.Max());
    aControl.SetPosition(aBar.Position());
}
