#pragma once

#include <QSize>

class QResizeEvent;
class QTimer;
class TVirodi32Form;
class TWindowLayout;

// Follows the operator's resizing of the main window: the new client size,
// at the current zoom, becomes the form size, which is announced to the
// server (StartClient) and answered with object 0 so that the server sends
// the form again for the new size.
//
// Only the right and bottom edges may be dragged, only while connected, while
// the form accepts input and while no earlier change waits for its form. A
// refused change is undone. Sizes the program set itself never count, however
// late the window system reports them.
class TWindowResize final
{
public:
    TWindowResize(TVirodi32Form& window, TWindowLayout& layout);
    Q_DISABLE_COPY_MOVE(TWindowResize)

    // The window's resize event.
    void WindowResized(const QResizeEvent& event);

    bool FormCanResize() const;
    void FormResize();
    void TimerResizeTimer();
    void ResizeFromWindow();

    bool PozadavekNaResizeForm() const { return FPozadavekNaResizeForm; }
    // A form definition has arrived: the announced size is answered.
    void FormDefinitionReceived() { FPozadavekNaResizeForm = false; }
    QTimer* TimerResize() { return FTimerResize; }

private:
    // The conditions under which the operator's change counts at all.
    bool OperatorMayResize() const;

    TVirodi32Form& FWindow;
    TWindowLayout& FLayout;
    QTimer* FTimerResize; // owned by the window
    bool FPozadavekNaResizeForm = false;
    // The last refused size: a window system that insists on it is let be,
    // rather than fought over and over.
    QSize FRefusedSize;
};
