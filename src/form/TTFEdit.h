#pragma once

#include "form/TInputText.h"
#include "form/TTFVisualObj.h"
#include "net/TDateTime.h"

// What an edit box takes: the kind selects the control and the on-screen
// keyboard; the terminal does not check what is typed.
enum TTypVstupu
{
    tvText = 0,
    tvHeslo = 1,    // password, masked
    tvPinHeslo = 2, // numeric PIN, masked
    tvInteger = 3,
    tvDecimal = 4,
    tvDate = 5, // text dd.mm.yyyy, shown as a date picker
    tvTime = 6, // text hh:nn, shown as a time picker
    tvPhone = 7,
};
inline constexpr TEnumNames<TTypVstupu, 8> TypVstupuNames{
    {u"Text", u"Heslo", u"PinHeslo", u"Integer", u"Decimal", u"Date", u"Time", u"Phone"}};

// A one-line edit box. Its text travels in the answer; dates, times and
// numbers are held as text and read and written through the typed views.
class TTFEdit : public TTFVisualObj
{
public:
    TTFEdit(TTermForm* F, int aID, const QString& aSysName, TTypVstupu aTypVstupu = tvText);

    int Text_MsgNo = 0;
    TTypVstupu TypVstupu;
    bool AutoKeyboard = false; // on-screen keyboard when the box gets the focus
    bool EnterAsTab = false;   // Enter moves to the next control
    QString HashPrefix;        // the server's own; written only when not empty
    QString BtnKalendar;       // button that opens the server's date picker; designer's key

    // Writing sets the text the box was last set to as well.
    const QString& Text() const { return FText.Text(); }
    void SetText(const QString& aValue) { FText.SetText(aValue); }
    bool IsEmpty() const { return FText.IsEmpty(); }
    // The text differs from the one last set through SetText: on the server,
    // after reading the answer, the operator changed it.
    bool BylaZmenaDat() const { return FText.BylaZmenaDat(); }

    // Typed views; reading never fails. Writing goes through SetText.
    // Integer: 0 when the trimmed text is no integer.
    int Text_AsInt() const;
    void SetText_AsInt(int aValue);
    // Decimal number, "," read as "."; 0 when none. Written with "." and at
    // most six decimals.
    double Text_AsFloat() const;
    void SetText_AsFloat(double aValue);
    // Date "d.m.y": the year may be missing (the current one) or have two
    // digits (0-50 in 2000-2050, 51-99 in 1951-1999); 0 for no valid date.
    // Written as dd.mm.yyyy, 0 as an empty text, a time of day dropped.
    TDateTime Text_AsDate() const;
    void SetText_AsDate(TDateTime aValue);
    // Time "h:m" on today's date (an empty text is today 00:00); 0 when the
    // hour or minute is out of range. Written as hh:nn, 0 as an empty text.
    TDateTime Text_AsTime() const;
    void SetText_AsTime(TDateTime aValue);

    // Data: the text.
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;

private:
    TInputText FText;
};
