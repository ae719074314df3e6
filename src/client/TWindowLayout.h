#pragma once

#include "client/TOwnResizeTracker.h"

#include <QObject>
#include <QSize>

class QMainWindow;
class QRect;
class TMonitor;
class TSystemControls;
class TViewActions;
struct TClientSettings;

// Lays the main window out from the form size at zoom 100 (K_Width,
// K_Height), the zoom, full screen and the status bar: the form area gets
// exactly the zoomed size, the window's client area (below the menu) is
// sized around it, or covers the monitor in full screen with the form area
// centred.
//
// It keeps the zoom (FMeritko, 50 to 400 per cent). A form of the monitor's
// size switches to full screen at 100 % for good.
//
// Every size the layout gives the window is recorded, so that the window
// system's reports of them are never taken for the operator's resizing.
class TWindowLayout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWindowLayout)

public:
    // The border of the window mode: title bar with system menu, minimise
    // and close buttons, no maximise button.
    static constexpr Qt::WindowFlags WindowedFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint;
    static constexpr int MinMeritko = 50;
    static constexpr int MaxMeritko = 400;

    // aSettings: the form size (which the layout limits), the menu and the
    // keyboard mode. All references must outlive the layout.
    TWindowLayout(QMainWindow& aWindow, TSystemControls& aControls, TViewActions& aActions, TClientSettings& aSettings,
                  const TMonitor& aMonitor, QObject* aParent = nullptr);

    // Zoom in per cent; set within 50 to 400. The next layout applies it.
    int Meritko() const { return FMeritko; }
    void SetMeritko(int aMeritko);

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

Q_SIGNALS:
    // The form size after the limits (at least 100, at most the monitor): the
    // one the server is told from now on.
    void FormSizeLimited(int aWidth, int aHeight);
    // Full screen in keyboard mode 2 shows the full keyboard; a window hides
    // the keyboards.
    void VirtualKeyboardDue(bool aShow);
    // The window stands: the form's controls follow at the new zoom.
    void LaidOut();

private:
    void SetFrameless(bool frameless);
    int MenuBarHeight(int width) const;
    void SetWindowGeometry(const QRect& geometry);
    void SetWindowSize(QSize size);

    QMainWindow& FWindow;
    TSystemControls& FControls;
    TViewActions& FActions;
    TClientSettings& FSettings;
    const TMonitor& FMonitor;
    int FMeritko = 100;
    bool FInterniResizeForm = false;
    QSize FClientSize;
    int FStatusBarHeight = 0;
    TOwnResizeTracker FTracker;
};
