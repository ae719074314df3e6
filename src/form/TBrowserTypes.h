#pragma once

#include "form/TEnumNames.h"
#include "form/TTFLabel.h"

#include <QChar>
#include <QString>
#include <QStringView>

// Enumerations of the list browser and their codes in the script.
//
// Column attributes travel as strings of one-letter codes, one character per
// column ("LRC", "TNDBC", ...); row numbering travels as a short name. Column
// alignment is TZarovnani (left, right, centre), coded "L", "R", "C".

// Row numbers shown in the browser's first column.
enum TCislovaniRadku
{
    crZadne = 0, // none
    cr1N = 1,    // 1 to N from the top
    crN1 = 2,    // N to 1 from the top
};
inline constexpr TEnumNames<TCislovaniRadku, 3> CislovaniRadkuNames{{u"-", u"1..N", u"N..1"}};

// Sort state of a column.
enum TTypTrideni
{
    ttNic = 0,      // not sorted
    ttASC = 1,      // ascending
    ttDES = 2,      // descending
    ttZakazano = 3, // the operator may not sort by it
};

// What a column's cells hold; the server formats numbers for display, the
// terminal paints colour cells as swatches.
enum TBrowColDataType
{
    dtText = 0,
    dtNumber = 1,
    dtDateTime = 2,
    dtBit = 3,
    dtColor = 4,
};

namespace BrowserCodes {

inline constexpr QStringView kZarovnani = u"LRC";
inline constexpr QStringView kTrideni = u"NADX";
inline constexpr QStringView kDatovyTyp = u"TNDBC";

// The position of code c (either letter case) in codes; 0, the first value,
// for a character that is no code.
inline int IndexOf(QStringView codes, QChar c)
{
    const char16_t u = c.unicode();
    const char16_t upper = (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
    const qsizetype i = codes.indexOf(QChar(upper));
    return i < 0 ? 0 : int(i);
}

template <typename E>
E Value(QStringView codes, QChar c)
{
    return static_cast<E>(IndexOf(codes, c));
}

template <typename E>
QChar Code(QStringView codes, E value)
{
    const int i = static_cast<int>(value);
    return (i >= 0 && i < codes.size()) ? codes[i] : codes[0];
}

// Column names compare ignoring the case of A-Z only: this is the key of a
// name in a look-up table.
inline QString AsciiUpper(QStringView aText)
{
    QString text = aText.toString();
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return text;
}

} // namespace BrowserCodes
