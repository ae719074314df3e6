#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

// Text forms of values that only the form objects use: decimal numbers as an
// edit box and a chart write them, lists kept as lines, picture bytes handed
// over by the server's modules.
namespace FormValueText {

// "." as the separator, no grouping, at least one digit before the separator
// and at most six after it, trailing zeros dropped: 3.5, 2, 0.123457. A value
// that is not finite is written as 0, so that no reader ever meets "nan".
QString FloatToText(double value);

// The lines of a text split at CR LF, CR or LF; a final line break adds no
// empty line, and an empty text has no lines.
QStringList SplitLines(QStringView text);

// Each line followed by CR LF.
QString JoinLines(const QStringList& lines);

// A QByteArray, or a list of numbers 0 ... 255 (a variant array of bytes);
// anything else gives no bytes.
QByteArray BytesFromVariant(const QVariant& value);

} // namespace FormValueText
