#include "ui/TFormWheelScroll.h"

#include "ui/TMyListView.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

TFormWheelScroll::TFormWheelScroll(QScrollArea* aScrollBoxPanel, QWidget* aPanelForm, QObject* aParent)
    : QObject(aParent), FScrollBoxPanel(aScrollBoxPanel), FPanelForm(aPanelForm)
{
    // The application's filter sees a wheel event before the control under
    // the pointer does (a spin box would step its value).
    QCoreApplication::instance()->installEventFilter(this);
}

int TFormWheelScroll::WheelStep()
{
    return 3 * QApplication::wheelScrollLines();
}

QWidget* TFormWheelScroll::ControlAtPos(const QPoint& aPos) const
{
    // Children are kept in stacking order: the last one lies on top.
    const QObjectList& children = FPanelForm->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        if (widget && !widget->isWindow() && !widget->isHidden() && widget->isEnabled() &&
            widget->geometry().contains(aPos)) {
            return widget;
        }
    }
    return nullptr;
}

bool TFormWheelScroll::ScrollBoxPanelMouseWheel(const QPoint& aGlobalPos, int aWheelDelta)
{
    if (!FPanelForm || !FScrollBoxPanel) {
        return false;
    }
    if (TakesWheel(ControlAtPos(FPanelForm->mapFromGlobal(aGlobalPos)))) {
        return false;
    }
    QScrollBar* bar = FScrollBoxPanel->verticalScrollBar();
    bar->setValue(bar->value() + (aWheelDelta < 0 ? WheelStep() : -WheelStep()));
    return true;
}

bool TFormWheelScroll::TakesWheel(const QWidget* aControl)
{
    if (qobject_cast<const TMyListView*>(aControl)) {
        return true;
    }
    const auto* combo = qobject_cast<const QComboBox*>(aControl);
    return combo && combo->hasFocus();
}

bool TFormWheelScroll::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::ChildPolished && aWatched == FPanelForm) {
        // Qt gives the focus to a spin box or combo box the wheel turns over
        // before anyone sees the wheel event: on a form the wheel never moves
        // the focus, so no control asks for it.
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(aEvent)->child());
        if (child && child->focusPolicy() == Qt::WheelFocus) {
            child->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
    }
    if (aEvent->type() != QEvent::Wheel || !FScrollBoxPanel || !FPanelForm || !aWatched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(aWatched);
    QWidget* viewport = FScrollBoxPanel->viewport();
    // The form panel and its controls, not a popup of theirs (a combo box's
    // open list scrolls itself), and the viewport the panel lies in.
    const bool onPanel = widget == FPanelForm || FPanelForm->isAncestorOf(widget);
    if (!onPanel && widget != viewport) {
        return false;
    }
    const auto* wheel = static_cast<QWheelEvent*>(aEvent);
    const QPoint global = wheel->globalPosition().toPoint();
    if (onPanel && TakesWheel(ControlAtPos(FPanelForm->mapFromGlobal(global)))) {
        // The control's own, and where it leaves the event, nobody's: the
        // viewport below swallows it.
        return false;
    }
    // A sideways wheel has nothing to scroll: the form is never wider than its area.
    if (wheel->angleDelta().y() != 0) {
        ScrollBoxPanelMouseWheel(global, wheel->angleDelta().y());
    }
    return true;
}
