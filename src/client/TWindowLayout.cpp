/*
 * Sizes and places the main window from the settings' form size, the zoom, full screen and the
 * status bar. UpdateLayout limits the form size, switches the menu, status bar and full-screen
 * buttons, gives the form area exactly the zoomed form, then sizes the window around it or covers
 * the monitor, centres the area and lays the camera and exit-password panels over it. Every window
 * size set here passes through SetWindowSize or SetWindowGeometry, which record it in the tracker
 * first, and FInterniResizeForm stays set throughout UpdateLayout and RestoreProgramSize, so
 * resize events the program causes are not taken for the operator's.
 */
#include "client/TWindowLayout.h"

#include "client/TClientSettings.h"
#include "client/TExitPassPanel.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "support/TMonitor.h"
#include "ui/FormFont.h"
#include "ui/TFormScrollBox.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Smallest form width and height; a smaller size in the settings is raised to this before anything
// is laid out.
constexpr int MinFormSize = 100;

} // namespace

TWindowLayout::TWindowLayout(QMainWindow& aWindow, TSystemControls& aControls, TViewActions& aActions,
                             TClientSettings& aSettings, const TMonitor& aMonitor, QObject* aParent)
    : QObject(aParent), FWindow(aWindow), FControls(aControls), FActions(aActions), FSettings(aSettings),
      FMonitor(aMonitor)
{
}

void TWindowLayout::SetMeritko(int aMeritko)
{
    // Out-of-range zoom is clamped, e.g. 500 becomes 400 and 30 becomes 50; the window only
    // changes at the next UpdateLayout.
    FMeritko = std::clamp(aMeritko, MinMeritko, MaxMeritko);
}

void TWindowLayout::UpdateLayout(bool centre)
{
    // Nested layouts (a show event while the border changes) keep the flag set.
    const bool wasInternal = std::exchange(FInterniResizeForm, true);
    // The guard puts the old value back on every exit, so an inner call leaves the flag set for
    // the outer one.
    const auto restore = qScopeGuard([&] { FInterniResizeForm = wasInternal; });

    TClientSettings& s = FSettings;
    TViewActions& actions = FActions;
    TSystemControls& c = FControls;
    const TMonitor& monitor = FMonitor;
    const auto S = [&](int x) { return ScaleToMonitorPPI(monitor, x, 96); };
    const QRect screen = monitor.Geometry();
    const QRect workArea = monitor.WorkArea();

    // The menu bar's height depends on the window's font: set it first.
    FWindow.setFont(FormFontOfCellHeight(S(12)));

    // The settings themselves are changed: on a 1920x1080 monitor a 3000x80 form becomes 1920x100,
    // and that size is what the status panel shows and the signal reports.
    s.K_Width = std::min(std::max(s.K_Width, MinFormSize), screen.width());
    s.K_Height = std::min(std::max(s.K_Height, MinFormSize), screen.height());
    c.StatusPanel(2)->setText(u"%1x%2"_s.arg(s.K_Width).arg(s.K_Height));
    Q_EMIT FormSizeLimited(s.K_Width, s.K_Height);

    // A form of the monitor's size is a kiosk terminal: full screen at 100 %
    // for good.
    const bool wholeMonitor = QSize(s.K_Width, s.K_Height) == screen.size();
    if (wholeMonitor) {
        actions.ActionShowFullScreen->setChecked(true);
        SetMeritko(100);
    }
    if (wholeMonitor || !s.K_Menu) {
        actions.LockViewActions();
    }
    // After the check above, which may just have set the zoom to 100.
    c.StatusPanel(1)->setText(QString::number(FMeritko) + u'%');

    const bool fullScreen = actions.ActionShowFullScreen->isChecked();
    c.SpeedButtonNavratZFullScreenu->setVisible(fullScreen && actions.ActionShowFullScreen->isEnabled());
    c.PanelBtnKeyboard->setVisible(fullScreen && (s.K_VirtKlavesnice == 1 || s.K_VirtKlavesnice == 3));
    const bool statusBarVisible = actions.ActionShowStatusBar->isChecked() && !fullScreen;
    c.StatusBar->setVisible(statusBarVisible);
    FStatusBarHeight = statusBarVisible ? c.StatusBarHeight(S(16)) : 0;

    actions.SetMenuVisible(s.K_Menu && !fullScreen);

    // The form area's client size is exactly the zoomed form; the form panel
    // starts at its top, as high as the area (the form builder makes it
    // taller when the form needs more).
    const int zoom = FMeritko;
    // Integer per cent: 800x600 at 150 gives 1200x900; 333 at 50 gives 166.
    const QSize areaClient(s.K_Width * zoom / 100, s.K_Height * zoom / 100);
    c.ScrollBoxPanel->verticalScrollBar()->setValue(0);
    c.PanelForm->setGeometry(QRect(QPoint(0, 0), areaClient));
    c.ScrollBoxPanel->SetClientSize(areaClient);
    const QSize areaOuter = c.ScrollBoxPanel->size();

    // Read before SetFrameless changes the flags, so a window coming back from full screen gets
    // centred.
    const bool hadNoBorder = FWindow.windowFlags().testFlag(Qt::FramelessWindowHint);
    if (fullScreen) {
        SetFrameless(true);
        FClientSize = screen.size();
        SetWindowGeometry(QRect(workArea.topLeft(), screen.size()));
        if (s.K_VirtKlavesnice == 2) {
            Q_EMIT VirtualKeyboardDue(true);
        }
    } else {
        SetFrameless(false);
        FClientSize = QSize(areaOuter.width(), areaOuter.height() + FStatusBarHeight);
        // The window is the client area plus the menu bar's height at that width.
        const QSize windowSize(FClientSize.width(), FClientSize.height() + MenuBarHeight(FClientSize.width()));
        SetWindowSize(windowSize);
        if (hadNoBorder || centre) {
            // The window system's frame counts, once the window has one.
            const QSize frame = FWindow.frameGeometry().size() - FWindow.geometry().size();
            // expandedTo keeps a not-yet-decorated window's frame from going negative. Example:
            // work area 1920x1040 at 0,0 and outer 1216x939 move the window to 352,50.
            const QSize outer = windowSize + frame.expandedTo(QSize(0, 0));
            FWindow.move(workArea.left() + (workArea.width() - outer.width()) / 2,
                         workArea.top() + (workArea.height() - outer.height()) / 2);
        }
        Q_EMIT VirtualKeyboardDue(false);
    }

    // Centres the area in the client part above the status bar; in full screen on 1920 pixels a
    // 1200 wide area starts at 360.
    const QPoint areaPos((FClientSize.width() - areaOuter.width()) / 2,
                         (FClientSize.height() - FStatusBarHeight - areaOuter.height()) / 2);
    c.ScrollBoxPanel->move(areaPos);
    if (statusBarVisible) {
        c.PlaceStatusBar(QRect(0, FClientSize.height() - FStatusBarHeight, FClientSize.width(), FStatusBarHeight));
    }
    // The overlays cover the area's client part, not its scroll bars.
    const QRect overArea(areaPos, c.ScrollBoxPanel->ClientSize());
    c.PanelCamera->setGeometry(overArea);
    c.PanelExitPass->setGeometry(overArea);

    ArrangeSystemControls();
    Q_EMIT LaidOut();
}

void TWindowLayout::ArrangeSystemControls()
{
    FControls.ArrangeSystemControls(FMonitor, FClientSize,
                                    FActions.ActionShowFullScreen->shortcut().toString(QKeySequence::NativeText));
}

void TWindowLayout::RestoreProgramSize()
{
    const bool wasInternal = std::exchange(FInterniResizeForm, true);
    const auto restore = qScopeGuard([&] { FInterniResizeForm = wasInternal; });
    // The resize back to the recorded size is flagged as the program's own.
    SetWindowSize(FTracker.LastProgramSize());
}

void TWindowLayout::SetFrameless(bool frameless)
{
    // No change, no new flags: setting them would hide the window for nothing.
    if (FWindow.windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) {
        return;
    }
    // A new border hides the window; it comes back as it was.
    const bool visible = FWindow.isVisible();
    const bool active = FWindow.isActiveWindow();
    // Qt drops the frameless hint while title bar buttons are asked for.
    FWindow.setWindowFlags(frameless ? Qt::Window | Qt::FramelessWindowHint : WindowedFlags);
    if (visible) {
        FWindow.show();
        if (active) {
            FWindow.activateWindow();
        }
    }
}

int TWindowLayout::MenuBarHeight(int width) const
{
    const QMenuBar* bar = FWindow.menuBar();
    // A hidden or native menu bar takes no room inside the window.
    if (!bar->isVisibleTo(&FWindow) || bar->isNativeMenuBar()) {
        return 0;
    }
    const int height = bar->heightForWidth(width);
    // heightForWidth gives -1 when the bar has no width-dependent height; the size hint is used
    // then.
    return height >= 0 ? height : bar->sizeHint().height();
}

void TWindowLayout::SetWindowGeometry(const QRect& geometry)
{
    // Recorded before the change, so the resize event that follows is recognised as the program's.
    FTracker.ProgramSetSize(geometry.size());
    FWindow.setGeometry(geometry);
}

void TWindowLayout::SetWindowSize(QSize size)
{
    FTracker.ProgramSetSize(size);
    FWindow.resize(size);
}
