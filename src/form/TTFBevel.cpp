/*
 * Gives a new bevel a default size of 40 by 15. It adds the bevel's edge type and style to the
 * object's script section, after the base visual object's keys. Both methods build the same
 * section name, and each value is written and read as its enum name, with the current value as the
 * fallback.
 */
#include "form/TTFBevel.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFBevel::TTFBevel(TTermForm* F, int aID, const QString& aSysName) : TTFVisualObj(F, aID, toBevel, aSysName, false)
{
    SetWidth(40);
    SetHeight(15);
}

void TTFBevel::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypBevelNames.Write(INI, s, u"TypBevel"_s, TypBevel);
    StyleBevelNames.Write(INI, s, u"StyleBevel"_s, StyleBevel);
}

TReadResult TTFBevel::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypBevel = TypBevelNames.Read(INI, s, u"TypBevel"_s, TypBevel);
    StyleBevel = StyleBevelNames.Read(INI, s, u"StyleBevel"_s, StyleBevel);
    return result;
}
