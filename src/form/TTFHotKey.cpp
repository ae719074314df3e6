/*
 * A hot key form object with no visual part, built on TTFObject. Its script section holds the base
 * keys followed by the HotKey code.
 */
#include "form/TTFHotKey.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFHotKey::TTFHotKey(TTermForm* F, int aID, const QString& aSysName, int aHotKey)
    : TTFObject(F, aID, toHotKey, aSysName), HotKey(aHotKey)
{
    SetWidth(25);
    SetHeight(23);
}

void TTFHotKey::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFObject::GenerujScript(INI, PrefixDsg, ObjNo);
    INI.WriteInteger(SectionName(PrefixDsg, ObjNo), u"HotKey"_s, HotKey);
}

TReadResult TTFHotKey::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFObject::NactiScript(INI, PrefixDsg, ObjNo);
    // The current code is the default, so a section without HotKey keeps it.
    HotKey = INI.ReadInteger(SectionName(PrefixDsg, ObjNo), u"HotKey"_s, HotKey);
    return result;
}
