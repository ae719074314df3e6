#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class QResizeEvent;
class QTimer;
class QWidget;
class TMonitor;
class TServerLink;
class TSystemControls;
class TWindowLayout;
struct TClientSettings;

// Follows the operator's resizing of the main window: the new client size,
// at the current zoom, becomes the form size (K_Width, K_Height), which the
// window then announces to the server (StartClient) and answers with object 0
// so that the server sends the form again for the new size.
//
// Only the right and bottom edges may be dragged, only while connected, while
// the form waits for the operator and while no earlier change waits for its
// form. A refused change is undone. Sizes the program set itself never count,
// however late the window system reports them.
class TWindowResize final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWindowResize)

public:
    // aLink: the connection state, the form state and the density of the
    // last announcement; aCursorPos: the mouse pointer in screen coordinates.
    // All references must outlive this object.
    TWindowResize(QWidget& aWindow, TWindowLayout& aLayout, TSystemControls& aControls, TClientSettings& aSettings,
                  const TServerLink& aLink, const TMonitor& aMonitor, std::function<QPoint()> aCursorPos);

    // The window's resize event.
    void WindowResized(const QResizeEvent& event);
    // The window's move event: where the window stands at its own size is
    // where a refused change puts it back.
    void WindowMoved();

    bool FormCanResize() const;
    void FormResize();
    void TimerResizeTimer();
    void ResizeFromWindow();

    bool PozadavekNaResizeForm() const { return FPozadavekNaResizeForm; }
    // A form definition has arrived: the announced size is answered.
    void FormDefinitionReceived() { FPozadavekNaResizeForm = false; }
    QTimer* TimerResize() { return FTimerResize; }

Q_SIGNALS:
    // The operator's size is the form size now: lay out, announce, answer.
    void FormSizeChanged();

private:
    // The conditions under which the operator's change counts at all.
    bool OperatorMayResize() const;

    QWidget& FWindow;
    TWindowLayout& FLayout;
    TSystemControls& FControls;
    TClientSettings& FSettings;
    const TServerLink& FLink;
    const TMonitor& FMonitor;
    std::function<QPoint()> FCursorPos;
    QTimer* FTimerResize; // owned by the window
    bool FPozadavekNaResizeForm = false;
    // The last refused size: a window system that insists on it is let be,
    // rather than fought over and over.
    QSize FRefusedSize;
    // Where the window stood at the size the program gave it. Dragging the
    // left or top edge moves the window as well as resizing it; a refusal
    // that restored only the size would leave the window walking away.
    QPoint FPlace;
    bool FPlaceKnown = false;
};
