#pragma once

#include "net/TDateTime.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Date layouts of HIBC secondary data.
enum THIBCDateType : int
{
    hdtMMYY,     // month and year, the last day of that month
    hdtMMDDYY,   //
    hdtYYMMDD,   //
    hdtYYMMDDHH, // the hour is ignored
    hdtYYJJJ,    // year and day of the year
    hdtYYJJJHH,  // the hour is ignored
};

// Health industry bar codes (HIBC): "+", the primary data (labeler code,
// product code, unit of measure), optionally "/" and the secondary data
// (quantity, expiry date, lot) and a check character. A code may also carry
// the secondary data alone, closed by the link character and the check
// character.
//
// Nothing here raises an error: a broken code gives empty text, 0 or no date.
class THIBCDecoder
{
public:
    THIBCDecoder() = delete;

    // Splits a code into primary and secondary data, without the leading "+",
    // the "/" between them, the link character and the check character.
    static void HIBC_GetDataFromCode(QStringView a_BarCode, QString& a_PrimaryData, QString& a_SecondaryData);

    // The product code: the primary data without the labeler code (its first
    // 4 characters) and the unit of measure (its last character).
    static QString HIBC_GetKodZbozi(QStringView a_BarCode);
    static QString HIBC_GetSarzi(QStringView a_BarCode);
    static double HIBC_GetMnozstvi(QStringView a_BarCode);
    static TDateTime HIBC_GetDatExp(QStringView a_BarCode);

    // Quantity (0 when none), expiry date (0 when none) and lot of the
    // code's secondary data.
    static void HIBC_GetSeparateArea(QStringView a_BarCode, double& a_Mnozstvi, TDateTime& a_DatExp, QString& a_Sarze);

    // A date of the given layout; 0 when the text is shorter than its layout
    // or the date does not exist. The year is 2000 + YY (2001 when YY is not
    // a number), an unreadable month counts as January, an unreadable or zero
    // day means the last day of the month.
    static TDateTime HIBC_StrToDate(QStringView a_Date, THIBCDateType a_DateType);

    // Month and day of a day of the year, by a common year's calendar (day 60
    // is 1 March in leap years too). Days below 1 give month 0 and day 0.
    static void HIBC_JulianSeparate(int a_Julian, int& a_Month, int& a_Day);

    // The check character: the sum of the character values modulo 43.
    static QChar HIBC_GetCheckChar(QStringView a_String);
    // The value of a character, 0 for characters outside the HIBC set.
    static int HIBC_GetCharToNumeric(QChar a_Char);
    // The character of a value 0 to 42, a null character for other values.
    static QChar HIBC_GetNumericToChar(int a_Value);

private:
    struct TSeparateArea
    {
        double Mnozstvi = 0;
        TDateTime DatExp = 0;
        QString Sarze;
    };
    static TSeparateArea SeparateArea(QStringView a_BarCode);
};
