/*
 * Implements the multi-line edit box on top of a TInputText that holds its text. The answer's data
 * is handed to that holder whole. The script carries the keyboard flag and the text keys after the
 * visual keys.
 */
#include "form/TTFMemo.h"

#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

// Passing true lets the memo take the focus; if the form has no active object yet, the memo
// becomes it.
TTFMemo::TTFMemo(TTermForm* F, int aID, const QString& aSysName) : TTFVisualObj(F, aID, toMemo, aSysName, true)
{
    TextX = std::make_unique<TTxtParam>(this);
    Barva = 16777215; // white
    SetWidth(120);
    SetHeight(60);
}

bool TTFMemo::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    FText.GenerujTermData(INI, aSection);
    // Always true, so a memo takes part in every answer, even with an empty text.
    return true;
}

void TTFMemo::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    FText.DekodujTermData(INI, aSection);
}

void TTFMemo::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    INI.WriteBool(s, u"AutoKeyboard"_s, AutoKeyboard);
    GenerujTextKeys(INI, s, Text(), Text_MsgNo);
}

TReadResult TTFMemo::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    AutoKeyboard = INI.ReadBool(s, u"AutoKeyboard"_s, AutoKeyboard);
    // The text is copied out because NactiTextKeys needs a string it can modify, and the stored
    // text can be changed only through SetText.
    QString text = Text();
    NactiTextKeys(INI, s, text, Text_MsgNo);
    SetText(text);
    return result;
}

void TTFMemo::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    // Unlike the label, the memo calls SetText only for a numbered text, so translating never
    // touches the text of an unnumbered memo.
    if (Text_MsgNo > 0) {
        SetText(Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text()));
    }
}
