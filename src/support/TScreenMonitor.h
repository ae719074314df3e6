#pragma once

#include "support/TMonitor.h"

#include <QPointer>
#include <QWindow>

class QScreen;

// The monitor as Qt sees it: the screen of the given window, or the primary
// screen while the window has none yet (before it is first shown).
//
// Qt's own high-DPI scaling is off in this program, so geometry is in device
// pixels and the density is the screen's logical DPI.
class TScreenMonitor final : public TMonitor
{
public:
    explicit TScreenMonitor(QWindow* window = nullptr);

    // The window whose screen counts from now on.
    void SetWindow(QWindow* window);

    int PixelsPerInch() const override;
    QRect Geometry() const override;
    QRect WorkArea() const override;

private:
    QScreen* Screen() const;

    QPointer<QWindow> FWindow;
};
