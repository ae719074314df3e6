#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QScrollArea;
class QWidget;

// Scrolls the form area with the mouse wheel (ScrollBoxPanelMouseWheel): one
// fixed step of 3 x the system's wheel scroll lines, in pixels, per wheel
// event, whatever the size of its delta. Over a list view or a combo box the
// form stays put, so that the control scrolls itself; a wheel event such a
// control leaves (a list at its end) does not scroll the form either.
//
// It watches the scroll box's viewport, where every wheel event on the form
// panel ends up that no control took, in place of the scroll box's own
// scrolling.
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

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    QPointer<QScrollArea> FScrollBoxPanel;
    QPointer<QWidget> FPanelForm;
};
