#pragma once

#include "form/TInputText.h"
#include "form/TTFVisualObj.h"

// A multi-line edit box; its text, line breaks included, travels in the answer.
class TTFMemo : public TTFVisualObj
{
public:
    TTFMemo(TTermForm* F, int aID, const QString& aSysName);

    int Text_MsgNo = 0;
    bool AutoKeyboard = false; // on-screen keyboard when the memo gets the focus

    // Writing sets the text the memo was last set to as well.
    const QString& Text() const { return FText.Text(); }
    void SetText(const QString& aValue) { FText.SetText(aValue); }
    bool IsEmpty() const { return FText.IsEmpty(); }
    // On the server, after reading the answer: the operator changed the text.
    bool BylaZmenaDat() const { return FText.BylaZmenaDat(); }

    // Data: the text, its line breaks escaped.
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;

private:
    TInputText FText;
};
