#include "ui/TFormWheelScroll.h"

#include "ui/TMyListView.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

TFormWheelScroll::TFormWheelScroll(QScrollArea* aScrollBoxPanel, QWidget* aPanelForm, QObject* aParent)
    : QObject(aParent), FScrollBoxPanel(aScrollBoxPanel), FPanelForm(aPanelForm)
{
    FScrollBoxPanel->viewport()->installEventFilter(this);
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
    QWidget* control = ControlAtPos(FPanelForm->mapFromGlobal(aGlobalPos));
    if (qobject_cast<TMyListView*>(control) || qobject_cast<QComboBox*>(control)) {
        return false;
    }
    QScrollBar* bar = FScrollBoxPanel->verticalScrollBar();
    bar->setValue(bar->value() + (aWheelDelta < 0 ? WheelStep() : -WheelStep()));
    return true;
}

bool TFormWheelScroll::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() != QEvent::Wheel || !FScrollBoxPanel || aWatched != FScrollBoxPanel->viewport()) {
        return false;
    }
    const auto* wheel = static_cast<QWheelEvent*>(aEvent);
    // A sideways wheel has nothing to scroll: the form is never wider than its area.
    if (wheel->angleDelta().y() != 0) {
        ScrollBoxPanelMouseWheel(wheel->globalPosition().toPoint(), wheel->angleDelta().y());
    }
    return true;
}
