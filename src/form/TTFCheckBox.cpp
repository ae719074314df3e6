/*
 * A check box form object. The script carries its caption with a message number and the initial
 * Checked flag; the answer exchanges only the flag under the Data key, written on one side by
 * GenerujTermData and read on the other by DekodujTermData. PrelozMsgNo replaces the caption with
 * its translation.
 */
#include "form/TTFCheckBox.h"

#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFCheckBox::TTFCheckBox(TTermForm* F, int aID, const QString& aSysName, const QString& aText)
    : TTFVisualObj(F, aID, toCheckBox, aSysName, true), Text(aText)
{
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(50);
    SetHeight(20);
}

bool TTFCheckBox::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    INI.WriteBool(aSection, u"Data"_s, Checked);
    return true;
}

void TTFCheckBox::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    // A missing Data key reads as unchecked rather than keeping the previous state.
    Checked = INI.ReadBool(aSection, u"Data"_s, false);
}

void TTFCheckBox::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    GenerujTextKeys(INI, s, Text, Text_MsgNo);
    INI.WriteBool(s, u"Checked"_s, Checked);
}

TReadResult TTFCheckBox::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    NactiTextKeys(INI, s, Text, Text_MsgNo);
    // The current flag is the default, so a section without Checked keeps it.
    Checked = INI.ReadBool(s, u"Checked"_s, Checked);
    return result;
}

void TTFCheckBox::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    Text = Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text);
}
