#pragma once

#include "form/TTFVisualObj.h"

// A check box: a caption and a flag the operator sets; the flag travels in the
// answer.
class TTFCheckBox : public TTFVisualObj
{
public:
    TTFCheckBox(TTermForm* F, int aID, const QString& aSysName, const QString& aText = QString());

    int Text_MsgNo = 0;
    QString Text;
    bool Checked = false;

    // Data: "1" or "0", never empty.
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;
};
