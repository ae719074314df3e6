#pragma once

#include "client/TOwnResizeTracker.h"

#include <QSize>

class QRect;
class TVirodi32Form;

// Lays the main window out from the form size at zoom 100 (K_Width,
// K_Height), the zoom, full screen and the status bar: the form area gets
// exactly the zoomed size, the window's client area (below the menu) is
// sized around it, or covers the monitor in full screen with the form area
// centred.
//
// Every size the layout gives the window is recorded, so that the window
// system's reports of them are never taken for the operator's resizing.
class TWindowLayout final
{
public:
    explicit TWindowLayout(TVirodi32Form& window) : FWindow(window) {}
    Q_DISABLE_COPY_MOVE(TWindowLayout)

    void UpdateLayout(bool centre);
    void ArrangeSystemControls();

    // Set while the program itself changes the window's size.
    bool InterniResizeForm() const { return FInterniResizeForm; }
    // The client area (below the menu) of the last layout.
    QSize ClientSize() const { return FClientSize; }
    // The status bar's height, 0 while it is hidden.
    int StatusBarHeight() const { return FStatusBarHeight; }
    TOwnResizeTracker& Tracker() { return FTracker; }
    // Gives the window back the size of the last layout (a refused resize).
    void RestoreProgramSize();

private:
    void SetFrameless(bool frameless);
    int MenuBarHeight(int width) const;
    void SetWindowGeometry(const QRect& geometry);
    void SetWindowSize(QSize size);

    TVirodi32Form& FWindow;
    bool FInterniResizeForm = false;
    QSize FClientSize;
    int FStatusBarHeight = 0;
    TOwnResizeTracker FTracker;
};
