#pragma once

#include "form/TTFVisualObj.h"

// The edge of the object's rectangle a line is drawn on.
enum TTypLine
{
    tlTopLine = 0,
    tlBottomLine = 1,
    tlLeftLine = 2,
    tlRightLine = 3,
};
inline constexpr TEnumNames<TTypLine, 4> TypLineNames{{u"TopLine", u"BottomLine", u"LeftLine", u"RightLine"}};

// A line along one edge of the object's rectangle, in the object's Barva.
class TTFLine : public TTFVisualObj
{
public:
    TTFLine(TTermForm* F, int aID, const QString& aSysName);

    TTypLine TypLine = tlTopLine;
    int Sila = 1; // thickness in pixels

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
