/*
 * Implements a printf-like formatter over a QVariantList. Format copies text between "%"
 * placeholders; for each one, ReadNumber reads an optional index, left flag, width and precision,
 * and FormatValue formats the argument. One argument cursor moves on with every "*" and every
 * value, and an index resets it. A placeholder that cannot be filled is copied literally and makes
 * the result false, which is how FormatOr knows to use the default format.
 */
#include "support/MsgFormat.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace MsgFormat {

namespace {

// Widths, precisions and indexes beyond any message: a translation that asks
// for more cannot make the program build a huge text.
constexpr qint64 kMaxNumber = 1000;

// Only integral meta-types count, so a double or a string of digits does not satisfy "%d".
bool IsInteger(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool IsNumber(const QVariant& v)
{
    return IsInteger(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// Reads digits or "*" at aPos; -1 when there are none.
bool ReadNumber(const QString& f, qsizetype& aPos, const QVariantList& aArgs, int& aNext, int& aValue)
{
    // -1 means that no number was written; Format then takes it as no index, no width or precision
    // 0.
    aValue = -1;
    if (aPos < f.size() && f.at(aPos) == u'*') {
        ++aPos;
        // A "*" takes and uses up the next argument, which must be an integer. It is clamped to
        // 0..kMaxNumber, so a negative "*" width gives 0 and never left alignment.
        if (aNext >= aArgs.size() || !IsInteger(aArgs.at(aNext))) {
            return false;
        }
        aValue = int(std::clamp<qint64>(aArgs.at(aNext++).toLongLong(), 0, kMaxNumber));
        return true;
    }
    qint64 value = -1;
    // isDigit alone would accept digits of other scripts; the test below 128 keeps ASCII only. The
    // value saturates, so "99999" reads as 1000.
    while (aPos < f.size() && f.at(aPos).isDigit() && f.at(aPos).unicode() < 128) {
        value = std::min<qint64>((value < 0 ? 0 : value) * 10 + (f.at(aPos).unicode() - u'0'), kMaxNumber);
        ++aPos;
    }
    aValue = int(value);
    return true;
}

QString Digits(const QString& aDigits, int aPrecision)
{
    // Pads with zeros on the left up to the precision: "42" at precision 5 gives "00042". For "%d"
    // the sign goes in front of this padding.
    return aPrecision > aDigits.size() ? QString(aPrecision - aDigits.size(), u'0') + aDigits : aDigits;
}

// The exponent with its sign and at least three digits, as "E+003".
QString Scientific(double aValue, int aPrecision, const QLocale& aLocale)
{
    // The precision counts significant digits, so one fewer goes after the point. For 1234.5 at
    // precision 3 this gives "1.23E+03", and the padding below turns it into "1.23E+003".
    QString s = QString::number(aValue, 'E', std::clamp(aPrecision, 1, 18) - 1);
    const qsizetype e = s.indexOf(u'E');
    if (e >= 0) {
        QString exponent = s.mid(e + 2);
        s = s.left(e + 2) + exponent.rightJustified(3, u'0');
    }
    return s.replace(u'.', aLocale.decimalPoint());
}

// One value; false when it does not fit the type.
bool FormatValue(QChar aTyp, const QVariant& aArg, int aPrecision, QString& aOut)
{
    const QLocale locale;
    switch (aTyp.toLower().unicode()) {
    case u'd': {
        if (!IsInteger(aArg)) {
            return false;
        }
        const qint64 v = aArg.toLongLong();
        // This avoids negating the 64-bit minimum: for v = -5 it computes 4 + 1 = 5 in unsigned
        // arithmetic.
        const QString digits = QString::number(v < 0 ? -(v + 1) + 1ULL : quint64(v));
        aOut = (v < 0 ? u"-"_s : QString()) + Digits(digits, aPrecision);
        return true;
    }
    case u'u': {
        if (!IsInteger(aArg)) {
            return false;
        }
        const qint64 v = aArg.toLongLong();
        // A negative 32-bit value reads as its unsigned twin.
        const quint64 u = v < 0 && v >= INT32_MIN ? quint64(quint32(qint32(v))) : quint64(v);
        aOut = Digits(QString::number(u), aPrecision);
        return true;
    }
    case u'x':
    case u'p': {
        if (!IsInteger(aArg)) {
            return false;
        }
        const qint64 v = aArg.toLongLong();
        const quint64 u = v < 0 && v >= INT32_MIN ? quint64(quint32(qint32(v))) : quint64(v);
        // "%p" always pads to eight hexadecimal digits and ignores any precision given.
        aOut = Digits(QString::number(u, 16).toUpper(), aTyp.toLower() == u'p' ? 8 : aPrecision);
        return true;
    }
    case u's': {
        if (!aArg.isValid() || !aArg.canConvert<QString>()) {
            return false;
        }
        aOut = aArg.toString();
        if (aPrecision >= 0 && aPrecision < aOut.size()) {
            aOut.truncate(aPrecision);
        }
        return true;
    }
    case u'f':
    case u'e':
    case u'g':
    case u'n':
    case u'm': {
        if (!IsNumber(aArg)) {
            return false;
        }
        const double v = aArg.toDouble();
        const QChar t = aTyp.toLower();
        if (t == u'e') {
            // The defaults are 15 significant digits for e and g, and 2 decimals for f, n and m.
            aOut = Scientific(v, aPrecision < 0 ? 15 : aPrecision, locale);
        } else if (t == u'g') {
            aOut = QString::number(v, 'g', aPrecision < 0 ? 15 : std::clamp(aPrecision, 1, 18))
                       .replace(u'.', locale.decimalPoint());
        } else if (t == u'f') {
            aOut = QString::number(v, 'f', aPrecision < 0 ? 2 : std::min(aPrecision, 18))
                       .replace(u'.', locale.decimalPoint());
        } else if (t == u'n') {
            // n and m use the locale's grouping and currency format; e, f and g only swap the
            // decimal point.
            aOut = locale.toString(v, 'f', aPrecision < 0 ? 2 : std::min(aPrecision, 18));
        } else {
            aOut = locale.toCurrencyString(v, QString(), aPrecision < 0 ? 2 : std::min(aPrecision, 18));
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool Format(const QString& aFormat, const QVariantList& aArgs, QString& aResult)
{
    aResult.clear();
    bool ok = true;
    int next = 0;
    qsizetype pos = 0;
    while (pos < aFormat.size()) {
        const qsizetype percent = aFormat.indexOf(u'%', pos);
        if (percent < 0) {
            aResult += QStringView(aFormat).mid(pos);
            break;
        }
        aResult += QStringView(aFormat).mid(pos, percent - pos);
        qsizetype p = percent + 1;
        // "%%" writes one percent sign and takes no argument.
        if (p < aFormat.size() && aFormat.at(p) == u'%') {
            aResult += u'%';
            pos = p + 1;
            continue;
        }
        // A placeholder that does not fit is copied as it stands.
        const auto fail = [&](qsizetype aEnd) {
            ok = false;
            aResult += QStringView(aFormat).mid(percent, aEnd - percent);
            pos = aEnd;
        };
        int number = -1;
        if (!ReadNumber(aFormat, p, aArgs, next, number)) {
            fail(std::min(p + 1, aFormat.size()));
            continue;
        }
        if (p < aFormat.size() && aFormat.at(p) == u':') {
            if (number < 0) {
                fail(p + 1);
                continue;
            }
            // For example, "%1:d" takes argument 1 (counting from zero), and the plain
            // placeholders after it go on from argument 2.
            next = number; // an index: the following arguments count on from it
            ++p;
            if (!ReadNumber(aFormat, p, aArgs, next, number)) {
                fail(std::min(p + 1, aFormat.size()));
                continue;
            }
        }
        bool left = false;
        // A "-" is only read before a width: "%-5s" pads on the right, while "%5-s" reaches "-" as
        // the type and is copied literally.
        if (number < 0 && p < aFormat.size() && aFormat.at(p) == u'-') {
            left = true;
            ++p;
            if (!ReadNumber(aFormat, p, aArgs, next, number)) {
                fail(std::min(p + 1, aFormat.size()));
                continue;
            }
        }
        const int width = number;
        int precision = -1;
        if (p < aFormat.size() && aFormat.at(p) == u'.') {
            ++p;
            if (!ReadNumber(aFormat, p, aArgs, next, precision)) {
                fail(std::min(p + 1, aFormat.size()));
                continue;
            }
            // A "." with no digits after it means precision 0.
            precision = std::max(precision, 0);
        }
        // A format that ends inside a placeholder has that placeholder copied as it stands.
        if (p >= aFormat.size()) {
            fail(p);
            continue;
        }
        const QChar typ = aFormat.at(p);
        QString value;
        if (next >= aArgs.size()) {
            fail(p + 1);
            continue;
        }
        // An argument that does not fit is used up all the same, so that the
        // placeholders after it keep their own.
        if (!FormatValue(typ, aArgs.at(next++), precision, value)) {
            fail(p + 1);
            continue;
        }
        // The width only pads with spaces; a longer value is never cut.
        if (width > value.size()) {
            const QString pad(width - value.size(), u' ');
            value = left ? value + pad : pad + value;
        }
        aResult += value;
        pos = p + 1;
    }
    return ok;
}

QString FormatOr(const QString& aFormat, const QString& aDefaultFormat, const QVariantList& aArgs)
{
    QString result;
    if (Format(aFormat, aArgs, result)) {
        return result;
    }
    // The default's result is returned whether or not it filled every placeholder.
    Format(aDefaultFormat, aArgs, result);
    return result;
}

} // namespace MsgFormat
