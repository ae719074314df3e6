/*
 * Declares the straight progress bar. It adds only an orientation to the shared range, position,
 * colour and text, along with the name table the orientation is stored under.
 */
#pragma once

#include "form/TTFProgressBarControl.h"

enum TBarOrientation
{
    boHorizontal = 0,
    boVertical = 1,
};
// The names follow the enum's values, so index 0 is Horizontal and index 1 is Vertical.
inline constexpr TEnumNames<TBarOrientation, 2> BarOrientationNames{{u"Horizontal", u"Vertical"}};

// A straight progress bar with its own text, lying or standing.
class TTFProgressBar : public TTFProgressBarControl
{
public:
    TTFProgressBar(TTermForm* F, int aID, const QString& aSysName);

    TBarOrientation Orientation = boHorizontal;

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
