#include "support/DialogFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace DialogFit {

void FitToScreen(QWidget& aWindow, QWidget* aOwner, QSize aDesign, QSize aMinimum, int aMaxHeight)
{
    QScreen* screen = aOwner ? aOwner->screen() : QGuiApplication::primaryScreen();
    QSize room = screen ? screen->availableGeometry().size() : aDesign;
    // The title bar and the frame take their share of the screen; before the
    // window is shown its frame is not known yet, the main window's is.
    const QWindow* framed = aWindow.windowHandle();
    if (!framed && aOwner) {
        framed = aOwner->window()->windowHandle();
    }
    if (framed) {
        const QMargins frame = framed->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    const QSize minimum = aMinimum.boundedTo(room);
    aWindow.setMinimumSize(minimum);
    if (aMaxHeight > 0) {
        aWindow.setMaximumHeight(std::max(aMaxHeight, minimum.height()));
    }
    aWindow.resize(aDesign.boundedTo(room).expandedTo(minimum));
}

} // namespace DialogFit
