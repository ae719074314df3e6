/*
 * Formats a number with a mask of up to three ';'-separated sections: positive, negative and zero.
 * SplitSections cuts the mask outside quotes. ParseSection reads one section into digit counts,
 * flags and literal text. SplitFixed trims and pads the digits QString::number produces, and
 * Grouped inserts thousand separators. The settings' DecimalSeparator and ThousandSeparator stand
 * in for '.' and ',' in the output.
 */
#include "form/TFormatSettings.h"

#include <QList>

#include <cmath>

namespace {

// One section of a mask, read.
struct TMaskSection
{
    QString Prefix;
    QString Suffix;
    int IntZeros = 0;   // integer digits always shown
    int FracDigits = 0; // decimals shown at most
    int FracZeros = 0;  // decimals always shown
    bool Thousands = false;
    bool Scientific = false;
    bool ExpPlus = false; // "E+": the exponent's sign is shown for positive exponents too
    int ExpDigits = 0;
    bool HasDigits = false;
};

QList<QStringView> SplitSections(QStringView aMask)
{
    QList<QStringView> sections;
    // A ';' between quotes does not split; an unclosed quote keeps the rest of the mask in the
    // last section. The result always has at least one section.
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < aMask.size(); ++i) {
        const QChar c = aMask[i];
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << aMask.mid(start, i - start);
            start = i + 1;
        }
    }
    sections << aMask.mid(start);
    return sections;
}

TMaskSection ParseSection(QStringView aMask)
{
    TMaskSection m;
    bool decimal = false;
    bool exponent = false;
    // Text before the first digit becomes Prefix and text after the last becomes Suffix. Literal
    // text between digits is dropped, because each digit clears it. Example: "$"#,##0.00" kg"
    // gives Prefix "$", Suffix " kg", IntZeros 1, FracDigits 2, FracZeros 2, Thousands set.
    QString literal; // text since the last digit
    for (qsizetype i = 0; i < aMask.size(); ++i) {
        const QChar c = aMask[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype close = aMask.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? aMask.size() : close;
            literal += aMask.mid(i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (!m.HasDigits) {
                m.Prefix = literal;
            }
            literal.clear();
            m.HasDigits = true;
            if (exponent) {
                ++m.ExpDigits;
            } else if (decimal) {
                ++m.FracDigits;
                if (c == u'0') {
                    // FracZeros is the position of the last '0', so "0.#0" forces both decimals:
                    // FracDigits 2, FracZeros 2.
                    m.FracZeros = m.FracDigits;
                }
            } else if (c == u'0') {
                ++m.IntZeros;
            }
            continue;
        }
        if (c == u'.' && !decimal && !exponent) {
            decimal = true;
            continue;
        }
        // A ',' anywhere before the exponent turns grouping on; its position does not matter.
        if (c == u',' && !exponent) {
            m.Thousands = true;
            continue;
        }
        // An 'E' not followed by a sign is kept as literal text.
        if ((c == u'E' || c == u'e') && !exponent && i + 1 < aMask.size() &&
            (aMask[i + 1] == u'+' || aMask[i + 1] == u'-')) {
            exponent = true;
            m.Scientific = true;
            m.ExpPlus = aMask[i + 1] == u'+';
            ++i;
            continue;
        }
        literal += c;
    }
    if (m.HasDigits) {
        m.Suffix = literal;
    } else {
        m.Prefix = literal;
    }
    return m;
}

QString Grouped(const QString& aDigits, QChar aSeparator)
{
    QString text;
    text.reserve(aDigits.size() + aDigits.size() / 3);
    // Example: "1234567" with a space gives "1 234 567": a separator goes before i = 1 and i = 4,
    // where the digits left are 6 and 3.
    for (qsizetype i = 0; i < aDigits.size(); ++i) {
        if (i > 0 && (aDigits.size() - i) % 3 == 0) {
            text += aSeparator;
        }
        text += aDigits[i];
    }
    return text;
}

// "123.4500" split into its integer and decimal digits, the decimals cut to
// the optional ones that are significant.
void SplitFixed(const QString& aFixed, const TMaskSection& m, QString& aInt, QString& aFrac)
{
    const qsizetype dot = aFixed.indexOf(u'.');
    aInt = dot < 0 ? aFixed : aFixed.left(dot);
    aFrac = dot < 0 ? QString() : aFixed.mid(dot + 1);
    // Trailing zeros are cut down to FracZeros, and leading zeros are stripped and then padded
    // back to IntZeros. Example: "0.500" with "#.##" gives int "" and fraction "5".
    while (aFrac.size() > m.FracZeros && aFrac.endsWith(u'0')) {
        aFrac.chop(1);
    }
    qsizetype lead = 0;
    while (lead < aInt.size() && aInt[lead] == u'0') {
        ++lead;
    }
    aInt = aInt.mid(lead);
    if (aInt.size() < m.IntZeros) {
        aInt = QString(m.IntZeros - aInt.size(), u'0') + aInt;
    }
}

bool AllZero(const QString& aInt, const QString& aFrac)
{
    for (const QString* s : {&aInt, &aFrac}) {
        for (const QChar c : *s) {
            if (c != u'0') {
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString TFormatSettings::FormatFloat(QStringView aMask, double aValue) const
{
    // NaN and infinities ignore the mask.
    if (!std::isfinite(aValue)) {
        return QString::number(aValue);
    }
    const QList<QStringView> sections = SplitSections(aMask);
    QStringView section = sections[0];
    bool signShown = true;
    // The negative section shows no minus sign, only its own text; an empty second or third
    // section falls back to the first.
    if (aValue < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        signShown = false;
    } else if (aValue == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    const TMaskSection m = ParseSection(section);
    // A section without '0' or '#' returns its literal text alone, all of which sits in Prefix.
    if (!m.HasDigits) {
        if (!section.isEmpty()) {
            return m.Prefix;
        }
        // No mask at all: the plain number.
        return QString::number(aValue, 'g', 15).replace(u'.', DecimalSeparator);
    }

    const double value = std::abs(aValue);
    QString intPart;
    QString fracPart;
    QString expPart;
    if (m.Scientific) {
        // "d.dddde+XX"
        const QString sci = QString::number(value, 'e', m.FracDigits);
        const qsizetype e = sci.indexOf(u'e');
        SplitFixed(sci.left(e), m, intPart, fracPart);
        const int exp = sci.mid(e + 1).toInt();
        QString digits = QString::number(std::abs(exp));
        if (digits.size() < m.ExpDigits) {
            // Padded with zeros to the count of exponent digits in the mask; "E+00" turns 3 into
            // "E+03".
            digits = QString(m.ExpDigits - digits.size(), u'0') + digits;
        }
        expPart = QStringLiteral("E") +
                  (exp < 0 ? QStringLiteral("-") : (m.ExpPlus ? QStringLiteral("+") : QString())) + digits;
    } else {
        SplitFixed(QString::number(value, 'f', m.FracDigits), m, intPart, fracPart);
    }
    // No minus when every shown digit is zero, so -0.001 with "0.00" gives "0.00", not "-0.00".
    const bool minus = signShown && aValue < 0 && !AllZero(intPart, fracPart);
    if (m.Thousands) {
        intPart = Grouped(intPart, ThousandSeparator);
    }
    QString text = m.Prefix + intPart;
    if (!fracPart.isEmpty()) {
        text += DecimalSeparator + fracPart;
    }
    // The minus sign goes before the prefix, and the exponent goes between the digits and the
    // suffix.
    return (minus ? QStringLiteral("-") : QString()) + text + expPart + m.Suffix;
}
