#include "support/TMonitor.h"

#include <algorithm>
#include <limits>

int GetMonitorPPI(const TMonitor& monitor)
{
    return std::max(1, monitor.PixelsPerInch());
}

int ScaleToMonitorPPI(const TMonitor& monitor, int value, int density)
{
    // 64-bit intermediate: a width of two billion from a settings file must
    // not wrap into a negative size.
    const qint64 scaled = qint64(value) * GetMonitorPPI(monitor) / std::max(1, density);
    return int(std::clamp<qint64>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
