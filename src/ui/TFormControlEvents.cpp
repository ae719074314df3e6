#include "ui/TFormControlEvents.h"

#include "ui/TFormControlRegistry.h"
#include "ui/TFormTypeEdit.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>

namespace {

constexpr const char* kDropDownHooked = "virodiDropDownHooked";

// The form control a watched widget belongs to: itself, or its parent for
// the helper widgets watched with it (a memo's viewport, a calendar's
// drop-down).
QWidget* OwnerControl(QWidget* aWidget)
{
    if (TFormControlRegistry::ControlKind(aWidget) != fckNone) {
        return aWidget;
    }
    return aWidget->parentWidget();
}

} // namespace

void TFormControlEvents::Watch(QWidget* aControl)
{
    aControl->installEventFilter(this);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(aControl)) {
        memo->viewport()->installEventFilter(this);
    }
}

bool TFormControlEvents::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    const QEvent::Type type = aEvent->type();
    if (type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn && type != QEvent::FocusOut &&
        type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Show) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(aWatched);
    if (!widget) {
        return false;
    }
    QWidget* control = OwnerControl(widget);
    // The window losing the focus (another window, a message box), a popup
    // opening over the control or the form freezing around it for its answer
    // is not the focus leaving it for another control: the operator is still
    // in that box.
    if (type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(aEvent)->reason();
        const bool formFrozen = control && !control->isEnabled() && !control->testAttribute(Qt::WA_ForceDisabled);
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || formFrozen) {
            return false;
        }
    }
    switch (TFormControlRegistry::ControlKind(control)) {
    case fckEdit:
        if (type == QEvent::MouseButtonDblClick) {
            Q_EMIT EditDblClick(control);
        } else if (type == QEvent::FocusIn) {
            Q_EMIT EditEnter(control);
        } else if (type == QEvent::FocusOut) {
            Q_EMIT EditExit(control);
        }
        break;
    case fckMemo:
        if (type == QEvent::MouseButtonDblClick) {
            Q_EMIT MemoDblClick(control);
        } else if (type == QEvent::FocusIn && widget == control) {
            Q_EMIT MemoEnter(control);
        } else if (type == QEvent::FocusOut && widget == control) {
            Q_EMIT MemoExit(control);
        }
        break;
    case fckDateTimePicker:
        if (auto* picker = qobject_cast<QDateEdit*>(control)) {
            if (widget != control && type == QEvent::Show) {
                TFormTypeEdit::DatePickerDropDown(picker);
            } else if (widget == control && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) &&
                       !picker->property(kDropDownHooked).toBool()) {
                // The drop-down is made on first use: watch it from then on,
                // sized for a finger before it is placed.
                picker->setProperty(kDropDownHooked, true);
                TFormTypeEdit::FitCalendar(picker);
                picker->calendarWidget()->window()->installEventFilter(this);
            }
        }
        break;
    default:
        break;
    }
    return false;
}
