#pragma once

#include "net/TDateTime.h"

#include <QByteArray>
#include <QString>

class TNetMessage;

// One item of an item message: raw bytes, read as text in the encoding of the
// message that owns it.
class TNetMessageItem
{
public:
    TNetMessageItem(const TNetMessage* netMessage, QByteArray data) : FNetMessage(netMessage), FData(std::move(data)) {}

    const TNetMessage* NetMessage() const { return FNetMessage; }

    const QByteArray& AsAnsiString() const { return FData; }
    void SetAsAnsiString(const QByteArray& data) { FData = data; }
    QString AsString() const;
    void SetAsString(const QString& text);

    // True when the text begins with "1", "A" or "T" (upper case only).
    bool AsBoolean() const;
    // Decimal with an optional sign, or hexadecimal after "$"; else def.
    int AsIntegerDef(int def) const;
    int AsInteger() const { return AsIntegerDef(0); }
    // "," counts as the decimal point.
    double AsFloatDef(double def) const;
    double AsFloat() const { return AsFloatDef(0.0); }
    // "yyyymmdd", "yyyymmdd hh:nn:ss" or "yyyymmdd hh:nn:ss.zzz"; a text of
    // 8 characters is always a date.
    TDateTime AsDateTimeDef(TDateTime def) const;
    TDateTime AsDateTime() const { return AsDateTimeDef(0.0); }

private:
    friend class TNetMessage;

    const TNetMessage* FNetMessage;
    QByteArray FData;
};
