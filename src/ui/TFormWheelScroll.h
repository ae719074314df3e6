#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QScrollArea;
class QWidget;

// Scrolls the form area with the mouse wheel (ScrollBoxPanelMouseWheel): one
// fixed step of 3 x the system's wheel scroll lines, in pixels, per wheel
// event, whatever the size of its delta.
//
// Only two kinds of control take the wheel themselves: list views and the
// combo box that has the focus. Over them the form stays put, also when the
// control leaves the event (a list at its end). Over anything else the form
// scrolls, and the control under the pointer never sees the wheel: a date
// or time picker the operator scrolls across keeps its day and hour, and a
// blank date stays blank. The wheel never moves the focus either.
//
// It watches the wheel events of the whole application and acts on those
// that reach the form panel, its controls or the scroll box's viewport.
class TFormWheelScroll final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormWheelScroll)

public:
    // aPanelForm is the scroll box's widget; both outlive this object.
    TFormWheelScroll(QScrollArea* aScrollBoxPanel, QWidget* aPanelForm, QObject* aParent = nullptr);

    // The form's vertical step of one wheel event, in pixels.
    static int WheelStep();
    // One wheel event at aGlobalPos: down for a negative delta, up otherwise.
    // False when the control under the pointer scrolls itself.
    bool ScrollBoxPanelMouseWheel(const QPoint& aGlobalPos, int aWheelDelta);
    // The enabled and shown control lying directly on the form panel at
    // aPos (panel coordinates), the topmost one; null over the bare panel.
    QWidget* ControlAtPos(const QPoint& aPos) const;
    // A list view, or a combo box with the focus.
    static bool TakesWheel(const QWidget* aControl);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QPointer<QScrollArea> FScrollBoxPanel;
    QPointer<QWidget> FPanelForm;
};
