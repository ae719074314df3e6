/*
 * A combo box that delays building its drop-down list and takes wheel scrolling only while it has
 * focus.
 */
#include "ui/TFormComboBox.h"

#include <QEvent>
#include <QFrame>
#include <QWheelEvent>

bool TFormComboBox::DropDownMade() const
{
    // The list's container is the box's only frame child.
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void TFormComboBox::changeEvent(QEvent* event)
{
    // Before the list exists, a font change goes to QWidget's handler instead of QComboBox's.
    if (event->type() == QEvent::FontChange && !DropDownMade()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void TFormComboBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
