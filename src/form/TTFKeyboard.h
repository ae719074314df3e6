#pragma once

#include "form/TTFVisualObj.h"

// A numeric keypad on the form whose keys type into the focused edit box.
// It has only the common and visual keys.
class TTFKeyboard : public TTFVisualObj
{
public:
    TTFKeyboard(TTermForm* F, int aID, const QString& aSysName);
};
