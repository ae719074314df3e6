#pragma once

#include "form/TTFObject.h"

// A key that answers the form like a button: the operator presses the key
// whose code (a Windows virtual-key code) is HotKey.
class TTFHotKey : public TTFObject
{
public:
    TTFHotKey(TTermForm* F, int aID, const QString& aSysName, int aHotKey = 0);

    int HotKey = 0; // 0 = none

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
