/*
 * A one-line edit form object whose text lives in a TInputText, which also remembers the last
 * value set so that a change by the operator can be detected. The typed views parse the text on
 * every read and format it on every write, always through SetText. The script carries the input
 * kind, the options and the text with its message number; the answer exchanges the text through
 * TInputText. In client mode HashPrefix is not read.
 */
#include "form/TTFEdit.h"

#include "form/FormValueText.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

using namespace Qt::StringLiterals;

namespace {

// Blanks and control characters trimmed, then an integer; def when none.
int PartToInt(const QString& part, int def)
{
    return ValueText::StrToIntDef(EnumNames::TrimControls(part), def);
}

QString TwoDigits(int value)
{
    // Pads to at least two digits: 7 gives "07", while 123 stays "123".
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

TTFEdit::TTFEdit(TTermForm* F, int aID, const QString& aSysName, TTypVstupu aTypVstupu)
    : TTFVisualObj(F, aID, toEdit, aSysName, true), TypVstupu(aTypVstupu)
{
    TextX = std::make_unique<TTxtParam>(this);
    Barva = 16777215; // white
    SetWidth(120);
    SetHeight(20);
}

int TTFEdit::Text_AsInt() const
{
    // Example: " 42 " gives 42 once trimmed; "4x" gives 0.
    return PartToInt(Text(), 0);
}

void TTFEdit::SetText_AsInt(int aValue)
{
    SetText(QString::number(aValue));
}

double TTFEdit::Text_AsFloat() const
{
    return ValueText::StrToFloatDef(Text(), 0.0);
}

void TTFEdit::SetText_AsFloat(double aValue)
{
    SetText(FormValueText::FloatToText(aValue));
}

TDateTime TTFEdit::Text_AsDate() const
{
    // The three dots appended make day, month and year parts always present.
    const QStringList parts = QString(Text() + u"..."_s).split(u'.');
    // Example: "5.3.24" splits into "5", "3", "24" and empty parts, giving 5 March 2024; "5.3"
    // leaves the year part empty, so the current year is used; "abc" gives day 0 and so no valid
    // date.
    const int day = PartToInt(parts[0], 0);
    const int month = PartToInt(parts[1], 0);
    int year = PartToInt(parts[2], QDate::currentDate().year());
    // Years of 100 and above are kept as written.
    if (year >= 0 && year <= 50) {
        year += 2000;
    } else if (year >= 51 && year <= 99) {
        year += 1900;
    }
    TDateTime date = 0;
    return DateTimeUtil::TryEncodeDate(year, month, day, date) ? date : 0.0;
}

void TTFEdit::SetText_AsDate(TDateTime aValue)
{
    // Only the value 0 itself counts as no date and gives an empty text.
    const QDate date = aValue == 0 ? QDate() : DateTimeUtil::ToQDate(aValue);
    if (!date.isValid()) {
        SetText(QString());
        return;
    }
    // Example: 5 March 2024 is written as "05.03.2024".
    SetText(TwoDigits(date.day()) + u'.' + TwoDigits(date.month()) + u'.' +
            QString::number(date.year()).rightJustified(4, u'0'));
}

TDateTime TTFEdit::Text_AsTime() const
{
    // Example: "8:30" becomes "8:30::", giving hour 8 and minute 30; "25:00" fails and gives 0;
    // seconds in the text are ignored.
    const QStringList parts = QString(Text() + u"::"_s).split(u':');
    TDateTime time = 0;
    if (!DateTimeUtil::TryEncodeTime(PartToInt(parts[0], 0), PartToInt(parts[1], 0), 0, 0, time)) {
        return 0.0;
    }
    // The date part is the day of the call, not one stored with the box.
    return DateTimeUtil::FromQDate(QDate::currentDate()) + time;
}

void TTFEdit::SetText_AsTime(TDateTime aValue)
{
    // Only the value 0 gives an empty text; midnight on any other date is written as "00:00".
    const QTime time = aValue == 0 ? QTime() : DateTimeUtil::ToQTime(aValue);
    if (!time.isValid()) {
        SetText(QString());
        return;
    }
    SetText(TwoDigits(time.hour()) + u':' + TwoDigits(time.minute()));
}

bool TTFEdit::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    // The text is always sent, even when it is empty.
    FText.GenerujTermData(INI, aSection);
    return true;
}

void TTFEdit::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    FText.DekodujTermData(INI, aSection);
}

void TTFEdit::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypVstupuNames.Write(INI, s, u"TypVstupu"_s, TypVstupu);
    INI.WriteBool(s, u"AutoKeyboard"_s, AutoKeyboard);
    GenerujTextKeys(INI, s, Text(), Text_MsgNo);
    INI.WriteBool(s, u"EnterAsTab"_s, EnterAsTab);
    if (!HashPrefix.isEmpty()) {
        INI.WriteString(s, u"HashPrefix"_s, HashPrefix);
    }
    if (WritesDesignKeys()) {
        INI.WriteString(s, u"BtnKalendar"_s, BtnKalendar);
    }
}

TReadResult TTFEdit::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypVstupu = TypVstupuNames.Read(INI, s, u"TypVstupu"_s, TypVstupu);
    AutoKeyboard = INI.ReadBool(s, u"AutoKeyboard"_s, AutoKeyboard);
    // The text is edited in a copy because Text() returns a const reference; SetText then also
    // records it as the last value set, so right after reading the script no change is reported.
    QString text = Text();
    NactiTextKeys(INI, s, text, Text_MsgNo);
    SetText(text);
    EnterAsTab = INI.ReadBool(s, u"EnterAsTab"_s, EnterAsTab);
    // The terminal has no use for the server's prefix; the designer and the
    // server keep it.
    if (Form()->RezimPrace() != rpClient) {
        HashPrefix = INI.ReadString(s, u"HashPrefix"_s, HashPrefix);
    }
    // Unlike the other keys, the default is empty, so a section without BtnKalendar clears it.
    BtnKalendar = INI.ReadString(s, u"BtnKalendar"_s, QString());
    return result;
}

void TTFEdit::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    // Without a message number SetText is not called, so the recorded last value stays as it was.
    if (Text_MsgNo > 0) {
        SetText(Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text()));
    }
}
