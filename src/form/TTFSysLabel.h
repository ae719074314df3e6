#pragma once

#include "form/TTFLabel.h"

// Which system information follows a system label's text.
enum TTypSystemoveInformace
{
    tsiDate = 0,
    tsiTime = 1,
    tsiDateTime = 2,
};
inline constexpr TEnumNames<TTypSystemoveInformace, 3> TypSystemoveInformaceNames{{u"Date", u"Time", u"DateTime"}};

// A label whose text the terminal follows with its current date, time or both,
// kept up to date on a timer.
class TTFSysLabel : public TTFLabel
{
public:
    TTFSysLabel(TTermForm* F, int aID, const QString& aSysName, TTypSystemoveInformace aTypInformace = tsiDate);

    TTypSystemoveInformace TypSysInformace;

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
