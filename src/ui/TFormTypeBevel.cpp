/*
 * Builds the bevel control. A shape value from tbTopLine through tbFrame is passed on together
 * with its lowered or raised style; any other value hides the control instead.
 */
#include "ui/TFormTypeBevel.h"

QWidget* TFormTypeBevel::CreateControl(TTFBevel& aBevel, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormBevel(aContext.PanelForm), aBevel, aContext);
    const int shape = aBevel.TypBevel;
    if (shape >= tbTopLine && shape <= tbFrame) {
        control->SetBevel(static_cast<TFormBevel::TShape>(shape), aBevel.StyleBevel == sbLowered);
    } else {
        control->setVisible(false);
    }
    return control;
}
