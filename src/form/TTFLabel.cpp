/*
 * Implements the static text. Its constructors give it a font block and a 40 by 20 size, and its
 * layout setters pass each value through the form. Its script methods add the text keys and the
 * three layout keys after the visual keys. Reading calls the setters rather than the fields, so a
 * changed layout in a script goes through the form too.
 */
#include "form/TTFLabel.h"

#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFLabel::TTFLabel(TTermForm* F, int aID, const QString& aSysName, const QString& aText)
    : TTFLabel(F, aID, toLabel, aSysName, aText)
{
}

// The protected constructor lets a derived label, such as the system label, pass its own type; the
// public one passes toLabel.
TTFLabel::TTFLabel(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName, const QString& aText)
    : TTFVisualObj(F, aID, aTyp, aSysName, false), Text(aText)
{
    // TextX must exist before the script methods run, because GenerujTextKeys and NactiTextKeys
    // dereference it.
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(40);
    SetHeight(20);
}

void TTFLabel::SetWordWrap(bool aValue)
{
    Form()->SetLayoutValue(FWordWrap, aValue);
}

void TTFLabel::SetZarovnani(TZarovnani aValue)
{
    Form()->SetLayoutValue(FZarovnani, aValue);
}

void TTFLabel::SetUmisteni(TUmisteni aValue)
{
    Form()->SetLayoutValue(FUmisteni, aValue);
}

void TTFLabel::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    GenerujTextKeys(INI, s, Text, Text_MsgNo);
    INI.WriteBool(s, u"WordWrap"_s, FWordWrap);
    ZarovnaniNames.Write(INI, s, u"Zarovnani"_s, FZarovnani);
    UmisteniNames.Write(INI, s, u"Umisteni"_s, FUmisteni);
}

TReadResult TTFLabel::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    NactiTextKeys(INI, s, Text, Text_MsgNo);
    SetWordWrap(INI.ReadBool(s, u"WordWrap"_s, FWordWrap));
    SetZarovnani(ZarovnaniNames.Read(INI, s, u"Zarovnani"_s, FZarovnani));
    SetUmisteni(UmisteniNames.Read(INI, s, u"Umisteni"_s, FUmisteni));
    return result;
}

void TTFLabel::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    // With Text_MsgNo 0 or no lookup function, Preloz hands Text back unchanged.
    Text = Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text);
}
