/*
 * Decodes HIBC bar code text. HIBC_GetDataFromCode splits a code into primary and secondary data
 * by its second character and the position of "/". HIBC_GetSeparateArea then reads the quantity,
 * expiry date and lot from the secondary data. It hands the date field to HIBC_StrToDate, which
 * uses HIBC_JulianSeparate for the day-of-year layouts. Each single-field getter runs the whole
 * split and parse again. Positions given to At and Copy are 1-based, as the layout struct states.
 */
#include "devices/THIBCDecoder.h"

#include "devices/BarCodeText.h"

#include <QDate>

using BarCodeText::At;
using BarCodeText::Copy;
using BarCodeText::Digits;

namespace {

// The 43 characters of HIBC in the order of their values.
constexpr QStringView kCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// First day of each month as a day of a common year.
constexpr int kJulianFirstDay[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

qsizetype LayoutLength(THIBCDateType type)
{
    switch (type) {
    case hdtMMYY:
        return 4;
    case hdtMMDDYY:
    case hdtYYMMDD:
        return 6;
    case hdtYYMMDDHH:
        return 8;
    case hdtYYJJJ:
        return 5;
    case hdtYYJJJHH:
        return 7;
    }
    return 0;
}

struct TDateLayout
{
    qsizetype start = 0; // 1-based position of the date in the secondary data, 0 when there is none
    qsizetype length = 0;
    THIBCDateType type = hdtMMYY;
};

// Where the date of "$$" secondary data lies, given the position of its
// format character. "0" and "1" are no format characters but the first
// digit of a month: the date is then MMYY starting there.
TDateLayout DollarDollarDate(QStringView s, qsizetype formatPos)
{
    const QChar format = At(s, formatPos);
    // Here the format position itself starts the date: with the format at 3, the MMYY takes
    // positions 3 to 6 and the lot begins at 7.
    if (format == u'0' || format == u'1') {
        return {formatPos, 4, hdtMMYY};
    }
    const qsizetype start = formatPos + 1;
    switch (format.unicode()) {
    case u'2':
        return {start, 6, hdtMMDDYY};
    case u'3':
        return {start, 6, hdtYYMMDD};
    case u'4':
        return {start, 8, hdtYYMMDDHH};
    case u'5':
        return {start, 5, hdtYYJJJ};
    case u'6':
        return {start, 7, hdtYYJJJHH};
    case u'7':
        return {start, 0, hdtMMYY}; // no date
    default:
        // Other format characters are not in use; read the four characters
        // after them as the plain month and year.
        return {start, 4, hdtMMYY};
    }
}

} // namespace

void THIBCDecoder::HIBC_GetDataFromCode(QStringView a_BarCode, QString& a_PrimaryData, QString& a_SecondaryData)
{
    const qsizetype n = a_BarCode.size();
    // indexOf gives a 0-based index, so adding 1 yields the 1-based position of "/", or 0 when
    // there is none.
    qsizetype p = a_BarCode.indexOf(u'/') + 1;
    const QChar second = At(a_BarCode, 2);
    // With no "/" and a letter after "+", the whole code is primary data; p = n makes the primary
    // copy below stop before the check character.
    if (p == 0 && second >= u'A' && second <= u'Z') {
        p = n; // primary data only
    }
    if ((second >= u'0' && second <= u'9') || second == u'$') {
        // Secondary data alone, closed by the link and the check character.
        a_PrimaryData.clear();
        // This takes positions 2 to n - 2, leaving out the "+" and the last two characters, the
        // link and the check character.
        a_SecondaryData = Copy(a_BarCode, 2, n - 3).toString();
        return;
    }
    // With n = 12 and "/" at 7, the primary data is positions 2 to 6 and the secondary data 8 to
    // 11; position 12, the check character, is dropped.
    a_PrimaryData = Copy(a_BarCode, 2, p - 2).toString();
    a_SecondaryData = Copy(a_BarCode, p + 1, n - p - 1).toString();
}

QString THIBCDecoder::HIBC_GetKodZbozi(QStringView a_BarCode)
{
    QString primary;
    QString secondary;
    HIBC_GetDataFromCode(a_BarCode, primary, secondary);
    // For a 10-character primary, positions 5 to 9 are the product code; positions 1 to 4 and 10
    // are left out.
    return Copy(primary, 5, primary.size() - 5).toString();
}

QString THIBCDecoder::HIBC_GetSarzi(QStringView a_BarCode)
{
    return SeparateArea(a_BarCode).Sarze;
}

double THIBCDecoder::HIBC_GetMnozstvi(QStringView a_BarCode)
{
    return SeparateArea(a_BarCode).Mnozstvi;
}

TDateTime THIBCDecoder::HIBC_GetDatExp(QStringView a_BarCode)
{
    return SeparateArea(a_BarCode).DatExp;
}

THIBCDecoder::TSeparateArea THIBCDecoder::SeparateArea(QStringView a_BarCode)
{
    TSeparateArea area;
    HIBC_GetSeparateArea(a_BarCode, area.Mnozstvi, area.DatExp, area.Sarze);
    return area;
}

void THIBCDecoder::HIBC_GetSeparateArea(QStringView a_BarCode, double& a_Mnozstvi, TDateTime& a_DatExp,
                                        QString& a_Sarze)
{
    QString primary;
    QString secondary;
    HIBC_GetDataFromCode(a_BarCode, primary, secondary);
    const QStringView s = secondary;

    QStringView quantity;
    TDateLayout date;
    qsizetype lotStart = 1;
    if (s.startsWith(u"$$")) {
        qsizetype formatPos = 3;
        // A quantity may follow "$$": after "8" come two digits at 4-5 with the format character
        // at 6, and after "9" come five digits at 4-8 with the format character at 9.
        if (At(s, 3) == u'8') {
            quantity = Copy(s, 4, 2);
            formatPos = 6;
        } else if (At(s, 3) == u'9') {
            quantity = Copy(s, 4, 5);
            formatPos = 9;
        }
        date = DollarDollarDate(s, formatPos);
        // The lot follows the date; with format "7" (no date) it follows the format character. For
        // example, "$$8", two quantity digits, "3" at 6 and YYMMDD at 7-12 put the lot at 13.
        lotStart = date.length > 0 ? date.start + date.length : formatPos + 1;
    } else if (s.startsWith(u'$')) {
        lotStart = 2; // lot only
    } else {
        date = {1, 5, hdtYYJJJ};
        lotStart = 6;
    }

    a_Mnozstvi = quantity.isEmpty() ? 0.0 : BarCodeText::Number(quantity);
    a_DatExp = date.length > 0 ? HIBC_StrToDate(Copy(s, date.start, date.length), date.type) : 0.0;
    a_Sarze = Copy(s, lotStart, s.size()).toString();
}

TDateTime THIBCDecoder::HIBC_StrToDate(QStringView a_Date, THIBCDateType a_DateType)
{
    if (a_Date.size() < LayoutLength(a_DateType)) {
        return 0; // the code ended inside its date
    }
    std::optional<int> yy;
    std::optional<int> mm;
    std::optional<int> dd;
    switch (a_DateType) {
    case hdtMMYY:
        mm = Digits(a_Date.mid(0, 2));
        yy = Digits(a_Date.mid(2, 2));
        dd = 0;
        break;
    case hdtMMDDYY:
        mm = Digits(a_Date.mid(0, 2));
        dd = Digits(a_Date.mid(2, 2));
        yy = Digits(a_Date.mid(4, 2));
        break;
    case hdtYYMMDD:
    case hdtYYMMDDHH:
        yy = Digits(a_Date.mid(0, 2));
        mm = Digits(a_Date.mid(2, 2));
        dd = Digits(a_Date.mid(4, 2));
        break;
    case hdtYYJJJ:
    case hdtYYJJJHH: {
        yy = Digits(a_Date.mid(0, 2));
        const std::optional<int> julian = Digits(a_Date.mid(2, 3));
        // A day of the year that is not a number gives 0 at once, unlike an unreadable year or
        // month, which fall back below.
        if (!julian) {
            return 0;
        }
        int month = 0;
        int day = 0;
        HIBC_JulianSeparate(*julian, month, day);
        mm = month;
        dd = day;
        break;
    }
    default:
        return 0;
    }
    const int year = yy ? 2000 + *yy : 2001;
    const int month = mm.value_or(1);
    if (month < 1 || month > 12) {
        return 0;
    }
    int day = dd.value_or(0);
    if (day == 0) {
        // MMYY always lands here, as its day is 0, and gets the last day of that month: 28 or 29
        // for February, by the year.
        day = QDate(year, month, 1).daysInMonth();
    }
    TDateTime result = 0;
    return DateTimeUtil::TryEncodeDate(year, month, day, result) ? result : 0.0;
}

void THIBCDecoder::HIBC_JulianSeparate(int a_Julian, int& a_Month, int& a_Day)
{
    a_Month = 0;
    a_Day = 0;
    // Searches from December down for the first month that starts on or before the day. Day 45
    // gives month 2 and day 45 - 32 + 1 = 14; day 0 matches no month.
    for (int m = 12; m >= 1; --m) {
        if (kJulianFirstDay[m - 1] <= a_Julian) {
            a_Month = m;
            a_Day = a_Julian - kJulianFirstDay[m - 1] + 1;
            return;
        }
    }
}

QChar THIBCDecoder::HIBC_GetCheckChar(QStringView a_String)
{
    int sum = 0;
    for (const QChar c : a_String) {
        // Reducing at each step keeps the sum in 0..42; "A1" sums 10 + 1 = 11, which gives "B".
        sum = (sum + HIBC_GetCharToNumeric(c)) % 43;
    }
    return HIBC_GetNumericToChar(sum);
}

int THIBCDecoder::HIBC_GetCharToNumeric(QChar a_Char)
{
    const qsizetype i = kCharacters.indexOf(a_Char);
    return i < 0 ? 0 : static_cast<int>(i);
}

QChar THIBCDecoder::HIBC_GetNumericToChar(int a_Value)
{
    return a_Value >= 0 && a_Value < kCharacters.size() ? kCharacters[a_Value] : QChar();
}
