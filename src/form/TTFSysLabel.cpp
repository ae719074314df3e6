/*
 * Adds the kind of system information to the label. It is written and read by name after all of
 * the label's own keys.
 */
#include "form/TTFSysLabel.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

// Goes through the label's protected constructor to pass toSysLabel, and starts with an empty
// text.
TTFSysLabel::TTFSysLabel(TTermForm* F, int aID, const QString& aSysName, TTypSystemoveInformace aTypInformace)
    : TTFLabel(F, aID, toSysLabel, aSysName, QString()), TypSysInformace(aTypInformace)
{
}

void TTFSysLabel::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFLabel::GenerujScript(INI, PrefixDsg, ObjNo);
    TypSystemoveInformaceNames.Write(INI, SectionName(PrefixDsg, ObjNo), u"TypSysInformace"_s, TypSysInformace);
}

TReadResult TTFSysLabel::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFLabel::NactiScript(INI, PrefixDsg, ObjNo);
    TypSysInformace =
        TypSystemoveInformaceNames.Read(INI, SectionName(PrefixDsg, ObjNo), u"TypSysInformace"_s, TypSysInformace);
    return result;
}
