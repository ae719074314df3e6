#include "client/TWindowResize.h"

#include "client/TServerLink.h"
#include "client/TSystemControls.h"
#include "client/TVirodi32Form.h"
#include "client/TWindowLayout.h"
#include "support/TMonitor.h"
#include "ui/TFormScrollBox.h"

#include <QResizeEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int ResizeDelayMs = 500;
// The pointer must be this far right of and below the client area's top left
// corner: dragging the left or top edge is refused.
constexpr int MinPointerDistance = 50;

} // namespace

TWindowResize::TWindowResize(TVirodi32Form& window, TWindowLayout& layout)
    : FWindow(window), FLayout(layout), FTimerResize(new QTimer(&window))
{
    FTimerResize->setObjectName(u"TimerResize"_s);
    FTimerResize->setInterval(ResizeDelayMs);
    FTimerResize->setSingleShot(true);
    QObject::connect(FTimerResize, &QTimer::timeout, &window, [this] { TimerResizeTimer(); });
}

void TWindowResize::WindowResized(const QResizeEvent& event)
{
    // The program's own changes arrive at once, not from the window system.
    if (!event.spontaneous() || FLayout.InterniResizeForm()) {
        return;
    }
    // The size the window has now: a report handed on late may carry an older
    // size than the one Qt has already taken over from the window system.
    const QSize size = FWindow.size();
    if (FLayout.Tracker().IsOwnSize(size)) {
        return;
    }
    if (!FormCanResize()) {
        if (size != FRefusedSize) {
            FRefusedSize = size;
            FLayout.RestoreProgramSize();
        }
        return;
    }
    FRefusedSize = QSize();
    FormResize();
}

bool TWindowResize::FormCanResize() const
{
    if (FLayout.InterniResizeForm()) {
        return true;
    }
    if (FPozadavekNaResizeForm || !FWindow.FormPanelEnabled() || FWindow.Link().StavClienta() != scConnect) {
        return false;
    }
    const QWidget* clientArea = FWindow.Controls().ClientArea;
    const QPoint pointer = FWindow.CursorPos() - clientArea->mapToGlobal(QPoint(0, 0));
    return pointer.x() > MinPointerDistance && pointer.y() > MinPointerDistance;
}

bool TWindowResize::OperatorMayResize() const
{
    return !FLayout.InterniResizeForm() && !FPozadavekNaResizeForm && FWindow.isActiveWindow() &&
           !FWindow.windowFlags().testFlag(Qt::FramelessWindowHint) && FWindow.FormPanelEnabled();
}

void TWindowResize::FormResize()
{
    if (OperatorMayResize()) {
        FTimerResize->start();
    }
}

void TWindowResize::TimerResizeTimer()
{
    FTimerResize->stop();
    ResizeFromWindow();
}

void TWindowResize::ResizeFromWindow()
{
    // Back at the size the program gave it: nothing for the server.
    if (!OperatorMayResize() || FWindow.size() == FLayout.Tracker().LastProgramSize()) {
        return;
    }
    FPozadavekNaResizeForm = true;

    TClientSettings& s = FWindow.Settings();
    const int ppi = GetMonitorPPI(FWindow.Monitor());
    const int lastPPI = FWindow.Link().LastPPI();
    if (lastPPI <= 0 || ppi == lastPPI) {
        const QSize client = FWindow.Controls().ClientArea->size();
        const QSize border = FWindow.ScrollBoxPanel()->BorderSize();
        const int zoom = FWindow.Meritko();
        s.K_Width = (client.width() - border.width()) * 100 / zoom;
        s.K_Height = (client.height() - border.height() - FLayout.StatusBarHeight()) * 100 / zoom;
    } else {
        // Moved to a monitor of another density: the same physical size.
        s.K_Width = int(qint64(ppi) * s.K_Width / lastPPI);
        s.K_Height = int(qint64(ppi) * s.K_Height / lastPPI);
    }
    FWindow.UpdateLayout(false);
    FWindow.Link().SendStartClient();
    FWindow.SendFormAction(0);
}
