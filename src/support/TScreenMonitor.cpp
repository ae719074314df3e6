/*
 * Answers the TMonitor questions from the QScreen of a watched window, or from the primary screen
 * when that window has none. Every query finds the screen again through Screen, so a window moved
 * to another monitor is followed. A destroyed window reads as none through the QPointer.
 */
#include "support/TScreenMonitor.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// Used only when no screen is attached at all.
constexpr int DefaultPPI = 96;

} // namespace

TScreenMonitor::TScreenMonitor(QWindow* window) : FWindow(window) {}

void TScreenMonitor::SetWindow(QWindow* window)
{
    FWindow = window;
}

QScreen* TScreenMonitor::Screen() const
{
    // A window that is gone or not yet on a screen falls back to the primary screen, which may
    // itself be null.
    if (FWindow && FWindow->screen()) {
        return FWindow->screen();
    }
    return QGuiApplication::primaryScreen();
}

int TScreenMonitor::PixelsPerInch() const
{
    const QScreen* screen = Screen();
    if (!screen) {
        return DefaultPPI;
    }
    // Rounded to the nearest dot, so 95.6 gives 96; a reading below 1 falls back to 96.
    const int ppi = int(std::lround(screen->logicalDotsPerInch()));
    return ppi >= 1 ? ppi : DefaultPPI;
}

QRect TScreenMonitor::Geometry() const
{
    const QScreen* screen = Screen();
    // With no screen at all the result is an empty rectangle.
    return screen ? screen->geometry() : QRect();
}

QRect TScreenMonitor::WorkArea() const
{
    const QScreen* screen = Screen();
    return screen ? screen->availableGeometry() : QRect();
}
