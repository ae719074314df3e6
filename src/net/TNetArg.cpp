/*
 * Turns a TNetArg into the bytes of one item. ToItemBytes visits the held alternative. Every kind
 * except raw bytes becomes text and is encoded with EncodeNetText in the encoding the caller
 * passes. A QVariant goes through VariantText, which picks the text by the variant's type id, so
 * numbers, booleans and dates inside a variant come out as the plain kinds do.
 */
#include "net/TNetArg.h"

#include "net/ValueText.h"

#include <QDateTime>

namespace {

void AppendDigits(QString& s, int value, int width)
{
    // rightJustified pads but does not truncate here, so a value wider than width keeps all its
    // digits; for example, the year 12345 stays five digits.
    s += QString::number(value).rightJustified(width, u'0');
}

// "yyyymmdd hh:nn:ss.zzz", the form a server module reads back with AsDateTime.
QString DateTimeText(const QDate& date, const QTime& time)
{
    QString s;
    s.reserve(21);
    AppendDigits(s, date.year(), 4);
    AppendDigits(s, date.month(), 2);
    AppendDigits(s, date.day(), 2);
    s += u' ';
    AppendDigits(s, time.hour(), 2);
    s += u':';
    AppendDigits(s, time.minute(), 2);
    s += u':';
    AppendDigits(s, time.second(), 2);
    s += u'.';
    AppendDigits(s, time.msec(), 3);
    return s;
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString VariantText(const QVariant& value)
{
    // A null variant of any type is empty text, not "0" or a default date.
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return BoolText(value.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QString::number(value.toULongLong());
    case QMetaType::Float:
        // A single has about 7 significant digits; more would write its
        // binary noise (0.1f as 0.100000001490116).
        return ValueText::FloatToStr(QString::number(value.toFloat(), 'g', 7).toDouble());
    case QMetaType::Double:
        return ValueText::FloatToStr(value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? DateTimeText(dt.date(), dt.time()) : QString();
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        // A date alone is written at midnight, so it has the same full form as a date-time.
        return d.isValid() ? DateTimeText(d, QTime(0, 0)) : QString();
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        // A time alone lies on the zero date, like a TDateTime whose day count is 0.
        return t.isValid() ? DateTimeText(DateTimeUtil::ZeroDate(), t) : QString();
    }
    default:
        return value.toString();
    }
}

} // namespace

TNetArg TNetArg::DateTime(TDateTime value)
{
    // A non-finite or far-off value gives an invalid QDateTime, which VariantText writes as empty
    // text.
    return TNetArg(QVariant(DateTimeUtil::ToQDateTime(value)));
}

QByteArray TNetArg::ToItemBytes(TTypKodovaniUD kodovani) const
{
    struct Visitor
    {
        TTypKodovaniUD kodovani;
        QByteArray operator()(std::monostate) const { return QByteArray(); }
        QByteArray operator()(qint32 v) const { return EncodeNetText(QString::number(v), kodovani); }
        QByteArray operator()(qint64 v) const { return EncodeNetText(QString::number(v), kodovani); }
        QByteArray operator()(bool v) const { return EncodeNetText(BoolText(v), kodovani); }
        QByteArray operator()(double v) const { return EncodeNetText(ValueText::FloatToStr(v), kodovani); }
        QByteArray operator()(const QString& v) const { return EncodeNetText(v, kodovani); }
        // Raw bytes skip the encoding and go out as given.
        QByteArray operator()(const QByteArray& v) const { return v; }
        QByteArray operator()(const QVariant& v) const { return EncodeNetText(VariantText(v), kodovani); }
    };
    return std::visit(Visitor{kodovani}, FValue);
}
