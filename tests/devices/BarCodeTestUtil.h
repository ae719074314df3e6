#pragma once

#include "net/TDateTime.h"

#include <QDate>
#include <QString>

// Codes in the tests write the group separator as "<GS>".
inline QString Code(const QString& written)
{
    QString code = written;
    return code.replace(QStringLiteral("<GS>"), QString(QChar(0x1D)));
}

// A decoded date for comparison; a null QDate stands for "no date" (0).
inline QDate Date(TDateTime value)
{
    return value == 0 ? QDate() : DateTimeUtil::ToQDate(value);
}
