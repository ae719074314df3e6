#include "client/TWindowResize.h"

#include "client/TClientSettings.h"
#include "client/TServerLink.h"
#include "client/TSystemControls.h"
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

TWindowResize::TWindowResize(QWidget& aWindow, TWindowLayout& aLayout, TSystemControls& aControls,
                             TClientSettings& aSettings, const TServerLink& aLink, const TMonitor& aMonitor,
                             std::function<QPoint()> aCursorPos)
    : FWindow(aWindow), FLayout(aLayout), FControls(aControls), FSettings(aSettings), FLink(aLink), FMonitor(aMonitor),
      FCursorPos(std::move(aCursorPos)), FTimerResize(new QTimer(&aWindow))
{
    FTimerResize->setObjectName(u"TimerResize"_s);
    FTimerResize->setInterval(ResizeDelayMs);
    FTimerResize->setSingleShot(true);
    connect(FTimerResize, &QTimer::timeout, this, &TWindowResize::TimerResizeTimer);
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
        WindowMoved();
        return;
    }
    if (!FormCanResize()) {
        if (size != FRefusedSize) {
            FRefusedSize = size;
            FLayout.RestoreProgramSize();
            if (FPlaceKnown && FWindow.pos() != FPlace) {
                FWindow.move(FPlace);
            }
        }
        return;
    }
    FRefusedSize = QSize();
    FormResize();
}

void TWindowResize::WindowMoved()
{
    // A move while the window has another size is part of a resize; moving
    // the window by its title bar keeps its size and counts.
    if (FWindow.size() == FLayout.Tracker().LastProgramSize()) {
        FPlace = FWindow.pos();
        FPlaceKnown = true;
    }
}

bool TWindowResize::FormCanResize() const
{
    if (FLayout.InterniResizeForm()) {
        return true;
    }
    if (FPozadavekNaResizeForm || !FLink.FormState().Waiting() || FLink.StavClienta() != scConnect) {
        return false;
    }
    const QWidget* clientArea = FControls.ClientArea;
    const QPoint pointer = FCursorPos() - clientArea->mapToGlobal(QPoint(0, 0));
    return pointer.x() > MinPointerDistance && pointer.y() > MinPointerDistance;
}

bool TWindowResize::OperatorMayResize() const
{
    return !FLayout.InterniResizeForm() && !FPozadavekNaResizeForm && FWindow.isActiveWindow() &&
           !FWindow.windowFlags().testFlag(Qt::FramelessWindowHint) && FLink.FormState().Waiting();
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

    TClientSettings& s = FSettings;
    const int ppi = GetMonitorPPI(FMonitor);
    const int lastPPI = FLink.LastPPI();
    if (lastPPI <= 0 || ppi == lastPPI) {
        const QSize client = FControls.ClientArea->size();
        const QSize border = FControls.ScrollBoxPanel->BorderSize();
        const int zoom = FLayout.Meritko();
        s.K_Width = (client.width() - border.width()) * 100 / zoom;
        s.K_Height = (client.height() - border.height() - FLayout.StatusBarHeight()) * 100 / zoom;
    } else {
        // Moved to a monitor of another density: the same physical size.
        s.K_Width = int(qint64(ppi) * s.K_Width / lastPPI);
        s.K_Height = int(qint64(ppi) * s.K_Height / lastPPI);
    }
    Q_EMIT FormSizeChanged();
}
