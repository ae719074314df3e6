/*
 * Gives the line object its defaults and adds its edge and thickness keys after the visual keys.
 */
#include "form/TTFLine.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFLine::TTFLine(TTermForm* F, int aID, const QString& aSysName) : TTFVisualObj(F, aID, toLine, aSysName, false)
{
    // The base constructor has already copied the form's colour into Barva; this assignment
    // replaces it.
    Barva = 0; // black, unlike the other objects
    SetWidth(40);
    SetHeight(15);
}

void TTFLine::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    // The edge goes into the section through its name table, and the thickness goes in as a plain
    // integer.
    TypLineNames.Write(INI, s, u"TypLine"_s, TypLine);
    INI.WriteInteger(s, u"Sila"_s, Sila);
}

TReadResult TTFLine::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypLine = TypLineNames.Read(INI, s, u"TypLine"_s, TypLine);
    Sila = INI.ReadInteger(s, u"Sila"_s, Sila);
    return result;
}
