/*
 * Builds the round gauge with the shared defaults, including the 100 by 100 size.
 */
#include "form/TTFSpeedProgressBar.h"

TTFSpeedProgressBar::TTFSpeedProgressBar(TTermForm* F, int aID, const QString& aSysName)
    : TTFProgressBarControl(F, aID, toSpeedProgressBar, aSysName)
{
}
