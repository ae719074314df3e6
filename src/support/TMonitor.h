#pragma once

#include <QRect>

// The monitor that shows the main window: its pixel density, its full size
// and its work area (the full size without the task bar and docks).
//
// Sizes that the program fixes at 96 DPI, and sizes given in the settings at
// some density, are converted to this monitor's density. Tests use a monitor
// with fixed figures; the program uses TScreenMonitor.
class TMonitor
{
public:
    virtual ~TMonitor() = default;

    // Logical dots per inch, at least 1.
    virtual int PixelsPerInch() const = 0;
    // The whole monitor in desktop coordinates, in device pixels.
    virtual QRect Geometry() const = 0;
    // The part of the monitor that windows may cover.
    virtual QRect WorkArea() const = 0;
};

// The pixel density of the monitor that shows the main window.
int GetMonitorPPI(const TMonitor& monitor);

// value × monitor density / density, truncated toward zero. A density below 1
// counts as 1; a result beyond the int range is cut to it.
int ScaleToMonitorPPI(const TMonitor& monitor, int value, int density);
