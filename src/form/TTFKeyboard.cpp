/*
 * Builds a keypad that cannot take the focus, 80 by 80 pixels.
 */
#include "form/TTFKeyboard.h"

TTFKeyboard::TTFKeyboard(TTermForm* F, int aID, const QString& aSysName)
    : TTFVisualObj(F, aID, toKeyboard, aSysName, false)
{
    SetWidth(80);
    SetHeight(80);
}
