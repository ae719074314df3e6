#pragma once

#include "net/ValueText.h"

#include <QStringView>

#include <optional>

// Small text helpers shared by the barcode decoders. Positions count from 1,
// as label layouts are written, and never read outside the text.
namespace BarCodeText {

// `count` characters from position `index` (1-based); whatever part of that
// range lies outside the text is left out.
inline QStringView Copy(QStringView text, qsizetype index, qsizetype count)
{
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > text.size()) {
        return {};
    }
    return text.mid(index - 1, qMin(count, text.size() - index + 1));
}

// The character at position `index` (1-based), or a null character.
inline QChar At(QStringView text, qsizetype index)
{
    return index >= 1 && index <= text.size() ? text[index - 1] : QChar();
}

// Upper case for ASCII letters only: folding other letters could turn a
// foreign character into a data identifier (the long s upper-cases to "S").
inline QChar AsciiUpper(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

// A non-empty run of ASCII digits (at most nine, so it always fits an int).
inline std::optional<int> Digits(QStringView text)
{
    if (text.isEmpty() || text.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// A quantity as the labels write it: blanks trimmed, "," or "." as the
// decimal point; anything that is not a number is 0.
inline double Number(QStringView text)
{
    return ValueText::StrToFloatDef(text, 0.0);
}

} // namespace BarCodeText
