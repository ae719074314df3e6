#pragma once

#include "form/TTFProgressBarControl.h"

// A round gauge showing the position in its range; it has the keys of the
// common progress bar and nothing of its own.
class TTFSpeedProgressBar : public TTFProgressBarControl
{
public:
    TTFSpeedProgressBar(TTermForm* F, int aID, const QString& aSysName);
};
