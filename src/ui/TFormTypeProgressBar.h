#pragma once

#include "form/TTFProgressBar.h"
#include "ui/TFormProgressBar.h"
#include "ui/TFormTypeOf.h"

// Progress bars (toProgressBar): a lying or standing bar with its own text.
// Background and orientation stay as built; a refresh sets the bar's colour,
// text, font and range again.
class TFormTypeProgressBar final : public TFormTypeOf<TTFProgressBar, TFormProgressBar>
{
public:
    TFormTypeProgressBar() : TFormTypeOf(fckProgressBar) {}

protected:
    QWidget* CreateControl(TTFProgressBar& aBar, TFormBuildContext& aContext) const override;
    // Bar colour, text, font, then minimum, maximum and position in this order.
    void RefreshControl(TFormProgressBar& aControl, const TTFProgressBar& aBar,
                        const TFormBuildContext& aContext) const override;
};
