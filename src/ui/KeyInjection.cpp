#include "ui/KeyInjection.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Exported by QtGui for its own test library: runs a key through the
// short-cut override and the short-cut map exactly as a key from the window
// system goes, and tells whether a short-cut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

void SendKeyToFocus(QEvent::Type aType, int aKey, Qt::KeyboardModifiers aModifiers, const QString& aText,
                    bool aAutoRepeat, QWidget* aFallback)
{
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target) {
        target = aFallback ? aFallback->window() : nullptr;
    }
    if (!target) {
        return;
    }
    if (aType == QEvent::KeyPress && qt_sendShortcutOverrideEvent(target, 0, aKey, aModifiers, aText, aAutoRepeat, 1)) {
        return;
    }
    // A short-cut's override may have moved the focus or closed the window.
    if (!target) {
        return;
    }
    QKeyEvent event(aType, aKey, aModifiers, aText, aAutoRepeat);
    // Through the window, as the window system delivers keys: an open popup
    // or a keyboard grab gets them before the focus widget.
    QWindow* window = target->window()->windowHandle();
    if (window && window->isVisible()) {
        QCoreApplication::sendEvent(window, &event);
    } else {
        QCoreApplication::sendEvent(target, &event);
    }
}
