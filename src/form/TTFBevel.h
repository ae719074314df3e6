/*
 * Declares the bevel's edge types and styles, each with a table of script names listed in the
 * order of the enum values. The bevel class holds one of each and starts as a lowered top line.
 */
#pragma once

#include "form/TTFVisualObj.h"

enum TTypBevel
{
    tbTopLine = 0,
    tbBottomLine = 1,
    tbLeftLine = 2,
    tbRightLine = 3,
    tbBox = 4,
    tbFrame = 5,
};
inline constexpr TEnumNames<TTypBevel, 6> TypBevelNames{
    {u"TopLine", u"BottomLine", u"LeftLine", u"RightLine", u"Box", u"Frame"}};

enum TStyleBevel
{
    sbLowered = 0,
    sbRaised = 1,
};
inline constexpr TEnumNames<TStyleBevel, 2> StyleBevelNames{{u"Lowered", u"Raised"}};

// A sunken or raised edge, box or frame.
class TTFBevel : public TTFVisualObj
{
public:
    TTFBevel(TTermForm* F, int aID, const QString& aSysName);

    TTypBevel TypBevel = tbTopLine;
    TStyleBevel StyleBevel = sbLowered;

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
