/*
 * Builds the database call that asks the decoding procedure for one field of a code, and turns the
 * single value the procedure answers into the typed result a decoder getter returns. The static
 * helpers keep no state and can be called in any order. Each Answer function maps a SQL NULL to
 * the empty value of its type and returns std::nullopt when the value cannot be read as that type.
 * The disabled implementation fails every lookup.
 */
#include "devices/TBarCodeSql.h"

#include "net/ValueText.h"

#include <QDateTime>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Wraps text in an N'...' literal and doubles every single quote, so the text cannot end the
// literal early: O'Neil becomes N'O''Neil'. The reserve covers the prefix and the closing quote;
// each doubled quote adds one more character.
QString UnicodeLiteral(QStringView text)
{
    QString quoted = u"N'"_s;
    quoted.reserve(text.size() + 3);
    for (const QChar c : text) {
        quoted += c;
        if (c == u'\'') {
            quoted += c;
        }
    }
    quoted += u'\'';
    return quoted;
}

// Only the built-in numeric types count; a QString of digits is not a number here, so callers
// parse strings on their own path.
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

QString TBarCodeSql::DecodeStatement(TScannerDataType type, QStringView code, TBarCodePole field)
{
    // The field goes in as its enum number, so bpDatExp gives 15 and bpUmisteni gives -1; the
    // fourth argument is always NULL.
    return u"EXEC BP_Borvek_ZRDecodeBarCode "_s + UnicodeLiteral(ScannerDataTypeToStr(type)) + u", "_s +
           UnicodeLiteral(code) + u", "_s + QString::number(field) + u", NULL"_s;
}

std::optional<QString> TBarCodeSql::AnswerText(const QVariant& value)
{
    if (value.isNull()) {
        return QString();
    }
    if (!value.canConvert<QString>()) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<TDateTime> TBarCodeSql::AnswerDate(const QVariant& value)
{
    if (value.isNull()) {
        return 0.0;
    }
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid()) {
        return DateTimeUtil::FromQDate(value.toDate());
    }
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid()) {
        return DateTimeUtil::FromQDateTime(value.toDateTime());
    }
    // A finite number is taken as the day count itself; NaN or infinity falls through to
    // std::nullopt because the value is not a string.
    if (IsNumber(value) && std::isfinite(value.toDouble())) {
        return value.toDouble(); // a day count
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        TDateTime result = 0;
        // The application's own date text is tried first and ISO text second.
        if (ValueText::TryStrToDateTime(text, false, result)) {
            return result;
        }
        const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
        if (iso.isValid()) {
            return DateTimeUtil::FromQDateTime(iso);
        }
    }
    return std::nullopt;
}

std::optional<double> TBarCodeSql::AnswerFloat(const QVariant& value)
{
    if (value.isNull()) {
        return 0.0;
    }
    double result = 0;
    if (IsNumber(value)) {
        result = value.toDouble();
    } else if (value.typeId() != QMetaType::QString || !ValueText::TryStrToFloat(value.toString(), result)) {
        return std::nullopt;
    }
    // A string that parses to infinity or NaN is rejected the same way a numeric value would be.
    return std::isfinite(result) ? std::optional<double>(result) : std::nullopt;
}

std::optional<int> TBarCodeSql::AnswerInt(const QVariant& value)
{
    if (value.isNull()) {
        return 0;
    }
    // Strings are parsed as whole integers by TryStrToInt and never pass through double.
    if (value.typeId() == QMetaType::QString) {
        int result = 0;
        return ValueText::TryStrToInt(value.toString(), result) ? std::optional<int>(result) : std::nullopt;
    }
    if (!IsNumber(value)) {
        return std::nullopt;
    }
    // Whole numbers only, and only those an int holds.
    const double number = value.toDouble();
    // For example, 3.0 gives 3, while 2.5 and 3e9 (above INT_MAX) both give std::nullopt.
    if (!std::isfinite(number) || number != std::trunc(number) || number < INT_MIN || number > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

bool TBarCodeSqlDisabled::ProcedureExists(const QString&)
{
    // Without a procedure the decoder never builds a DecodeStatement, so Query is not reached for
    // decoding.
    return false;
}

std::optional<QVariant> TBarCodeSqlDisabled::BatchSerialSeparator()
{
    return std::nullopt;
}

std::optional<QList<QVariantList>> TBarCodeSqlDisabled::Query(const QString&)
{
    return std::nullopt;
}
