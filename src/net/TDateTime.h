#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Date-time values travel as day counts since 30 December 1899, the fraction
// being the time of day. Scripts, term data and item messages all use it, so
// the server and every terminal agree on the same instant to the millisecond.
using TDateTime = double;

namespace DateTimeUtil {

// The zero date, 30 December 1899.
QDate ZeroDate();

// True and the value when the date exists and lies in years 1 to 9999.
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);

TDateTime FromQDate(const QDate& date);
TDateTime FromQTime(const QTime& time);
TDateTime FromQDateTime(const QDateTime& dateTime);

// The whole days part: negative values count backwards from the zero date,
// the fraction is always the time of day (as the server's runtime does it).
QDate ToQDate(TDateTime value);
QTime ToQTime(TDateTime value);
QDateTime ToQDateTime(TDateTime value);

TDateTime Now();

} // namespace DateTimeUtil
