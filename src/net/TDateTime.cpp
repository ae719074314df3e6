/*
 * Converts between day-count TDateTime values and Qt's date and time types. Days count from
 * ZeroDate, and the fraction is milliseconds of an 86400000 ms day. Invalid Qt values encode as
 * 0.0, while non-finite or far-off day counts decode to invalid Qt values.
 */
#include "net/TDateTime.h"

#include <cmath>

namespace DateTimeUtil {

namespace {
constexpr qint64 kMsecPerDay = 24LL * 60 * 60 * 1000;
}

QDate ZeroDate()
{
    return QDate(1899, 12, 30);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) {
        return false;
    }
    result = static_cast<double>(ZeroDate().daysTo(QDate(year, month, day)));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999) {
        return false;
    }
    result = ((((hour * 60.0) + minute) * 60.0 + second) * 1000.0 + msec) / static_cast<double>(kMsecPerDay);
    return true;
}

TDateTime FromQDate(const QDate& date)
{
    return date.isValid() ? static_cast<double>(ZeroDate().daysTo(date)) : 0.0;
}

TDateTime FromQTime(const QTime& time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / static_cast<double>(kMsecPerDay) : 0.0;
}

TDateTime FromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) {
        return 0.0;
    }
    const double days = FromQDate(dateTime.date());
    const double frac = FromQTime(dateTime.time());
    // Before the zero date the day count is negative but the time still adds up.
    return days >= 0 ? days + frac : days - frac;
}

QDate ToQDate(TDateTime value)
{
    // 3.0e6 days is about 8200 years either side of 1899, which covers years 1 to 9999 and keeps
    // the truncated count well within qint64.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        return QDate();
    }
    return ZeroDate().addDays(static_cast<qint64>(std::trunc(value)));
}

QTime ToQTime(TDateTime value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        return QTime();
    }
    // fabs makes the fraction of a negative value a time of day too. For example, -1.25 gives
    // 06:00, and ToQDate gives 29 December 1899.
    const double frac = std::fabs(value - std::trunc(value));
    qint64 ms = std::llround(frac * kMsecPerDay);
    // A fraction within half a millisecond of 1 rounds to a whole day. Clamping to 23:59:59.999
    // keeps the time valid and leaves the date where ToQDate put it.
    if (ms >= kMsecPerDay) {
        ms = kMsecPerDay - 1;
    }
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime ToQDateTime(TDateTime value)
{
    const QDate d = ToQDate(value);
    if (!d.isValid()) {
        return QDateTime();
    }
    return QDateTime(d, ToQTime(value));
}

TDateTime Now()
{
    return FromQDateTime(QDateTime::currentDateTime());
}

} // namespace DateTimeUtil
