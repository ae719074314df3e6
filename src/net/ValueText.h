#pragma once

#include "net/TDateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

// The text forms of values shared by INI text, scripts, term data and item
// messages. The server reads and writes exactly these forms, so they must not
// follow the locale: a decimal point is always ".", dates are "yyyymmdd".
namespace ValueText {

// Decimal integer with optional leading spaces and sign, or hexadecimal after
// "$" (a text longer than two characters that begins with "0x" or "0X" counts
// as beginning with "$"). Anything else, trailing blanks included, is rejected.
bool TryStrToInt64(QStringView text, qint64& value);
bool TryStrToInt(QStringView text, int& value);
qint64 StrToInt64Def(QStringView text, qint64 def);
int StrToIntDef(QStringView text, int def);

// The text without the characters up to U+0020 at both ends.
QStringView TrimControls(QStringView text);

// Blanks and control characters trimmed, "," taken as ".", then a plain
// decimal number with optional sign and exponent.
bool TryStrToFloat(QStringView text, double& value);
double StrToFloatDef(QStringView text, double def);

// General form with at most 15 significant digits, "." as separator,
// no grouping; an exponent is written as "E" followed by its value ("1E20").
QString FloatToStr(double value);

// "yyyymmdd", "yyyymmdd hh:nn:ss" and "hh:nn:ss".
QString DateToStr(TDateTime value);
QString DateTimeToStr(TDateTime value);
QString TimeToStr(TDateTime value);

// Reads "yyyymmdd", "yyyymmdd?hh:nn:ss" or "yyyymmdd?hh:nn:ss.zzz"; with
// timeAlone a text of 8 characters whose third one is ":" is a time of day.
bool TryStrToDateTime(QStringView text, bool timeAlone, TDateTime& value);
TDateTime StrToDateTimeDef(QStringView text, TDateTime def, bool timeAlone = true);

// Two upper-case hexadecimal digits per byte, no separators.
QString BinToHex(const QByteArray& bytes);
// Decodes length / 2 bytes; from the first invalid digit on the bytes are zero.
QByteArray HexToBin(QStringView text);

} // namespace ValueText
