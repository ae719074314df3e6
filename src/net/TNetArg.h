#pragma once

#include "net/TDateTime.h"
#include "net/TTypKodovaniUD.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QVariant>

#include <variant>

// One argument of an item message, as the caller gives it. The kind decides
// the item's bytes:
//   32/64-bit integer   decimal text
//   bool                "1" or "0"
//   double              general form, at most 15 significant digits, "."
//   QString, QChar      the text
//   QByteArray          the bytes unchanged
//   QVariant            null: empty; integers and float: decimal text;
//                       double: as a double; date-time: "yyyymmdd hh:nn:ss.zzz";
//                       bool: "1"/"0"; anything else: its text form
//   none (TNetArg())    empty
// Text is encoded in the message's encoding.
class TNetArg
{
public:
    TNetArg() = default;
    TNetArg(qint32 value) : FValue(value) {}
    TNetArg(qint64 value) : FValue(value) {}
    TNetArg(bool value) : FValue(value) {}
    TNetArg(double value) : FValue(value) {}
    TNetArg(const QString& value) : FValue(value) {}
    TNetArg(QChar value) : FValue(QString(value)) {}
    TNetArg(const QByteArray& value) : FValue(value) {}
    TNetArg(const QVariant& value) : FValue(value) {}
    // A narrow string literal would silently become raw bytes: say which is meant.
    TNetArg(const char*) = delete;

    // A day count (TDateTime is a double): written as a date-time, not a number.
    static TNetArg DateTime(TDateTime value);

    QByteArray ToItemBytes(TTypKodovaniUD kodovani) const;

private:
    std::variant<std::monostate, qint32, qint64, bool, double, QString, QByteArray, QVariant> FValue;
};
