/*
 * Builds edit controls: a date or time input becomes a QDateEdit or QTimeEdit, any other a
 * QLineEdit, and Kind reports the matching control kind. Creation sets the value once, a refresh
 * only restyles and enables, and storing converts the control's value back into the model's text.
 * FitCalendar and DatePickerDropDown enlarge a date picker's calendar for touch use and keep its
 * drop-down on screen.
 */
#include "ui/TFormTypeEdit.h"

#include "net/TDateTime.h"
#include "ui/BarvaColor.h"
#include "ui/TFormControlEvents.h"
#include "ui/TFormTouchStyle.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool IsPicker(const TTFEdit& aEdit)
{
    return aEdit.TypVstupu == tvDate || aEdit.TypVstupu == tvTime;
}

} // namespace

TFormControlKind TFormTypeEdit::Kind(const TTFObject& aObj) const
{
    const auto* edit = dynamic_cast<const TTFEdit*>(&aObj);
    // An object that is not a TTFEdit counts as a plain edit.
    return edit && IsPicker(*edit) ? fckDateTimePicker : fckEdit;
}

QWidget* TFormTypeEdit::CreateControl(TTFEdit& aEdit, TFormBuildContext& aContext) const
{
    if (IsPicker(aEdit)) {
        return CreateDateTimePicker(aEdit, aContext);
    }
    auto* control = Registered(new QLineEdit(aContext.PanelForm), aEdit, aContext);
    if (aEdit.TypVstupu == tvHeslo || aEdit.TypVstupu == tvPinHeslo) {
        control->setEchoMode(QLineEdit::Password);
        // The style's own mask is a dot; the terminal's is a star.
        control->setStyleSheet(u"lineedit-password-character: 42;"_s);
    }
    // The refresh runs before the text is set. The cursor then goes back to the start, so a long
    // text shows its beginning.
    RefreshControl(*control, aEdit, aContext);
    control->setText(aEdit.Text());
    control->setCursorPosition(0);
    // Line edits and date pickers are watched by the events object; time pickers are not.
    if (aContext.Events) {
        aContext.Events->Watch(control);
    }
    return control;
}

QWidget* TFormTypeEdit::CreateDateTimePicker(TTFEdit& aEdit, TFormBuildContext& aContext) const
{
    QDateTimeEdit* control = nullptr;
    if (aEdit.TypVstupu == tvTime) {
        auto* picker = new QTimeEdit(aContext.PanelForm);
        picker->setDisplayFormat(u"HH:mm"_s);
        picker->setTime(DateTimeUtil::ToQTime(aEdit.Text_AsTime()));
        control = picker;
    } else {
        auto* picker = new QDateEdit(aContext.PanelForm);
        picker->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
        picker->setCalendarPopup(true);
        // The zero date stands for "no date" and shows as a blank box.
        picker->setMinimumDate(DateTimeUtil::ZeroDate());
        picker->setSpecialValueText(u" "_s);
        const TDateTime date = aEdit.Text_AsDate();
        picker->setDate(date == 0 ? DateTimeUtil::ZeroDate() : DateTimeUtil::ToQDate(date));
        control = picker;
    }
    // The picker is registered here rather than where it is constructed, so one call covers both
    // kinds.
    Registered(control, aEdit, aContext);
    if (aEdit.TypVstupu == tvDate && aContext.Events) {
        aContext.Events->Watch(control);
    }
    RefreshControl(*control, aEdit, aContext);
    return control;
}

void TFormTypeEdit::RefreshControl(QWidget& aControl, const TTFEdit& aEdit, const TFormBuildContext& aContext) const
{
    ApplyFont(aControl, aEdit, aContext);
    SetControlColour(aControl, QPalette::Base, BarvaToColor(aEdit.Barva));
    // A line edit keeps Enabled and ReadOnly apart; a picker folds both into its enabled state
    // through EnabledAndWritable.
    if (auto* line = qobject_cast<QLineEdit*>(&aControl)) {
        line->setEnabled(aEdit.Enabled);
        line->setReadOnly(aEdit.ReadOnly);
    } else {
        aControl.setEnabled(EnabledAndWritable(aEdit));
    }
}

void TFormTypeEdit::StoreControl(QWidget& aControl, TTFEdit& aEdit) const
{
    if (const auto* time = qobject_cast<const QTimeEdit*>(&aControl)) {
        // On today's date, so that midnight stays a time ("00:00").
        aEdit.SetText_AsTime(DateTimeUtil::FromQDateTime(QDateTime(QDate::currentDate(), time->time())));
    } else if (const auto* date = qobject_cast<const QDateEdit*>(&aControl)) {
        const QDate value = date->date();
        // The minimum date, which shows blank, is stored as 0, so "no date" survives a round trip.
        aEdit.SetText_AsDate(value == DateTimeUtil::ZeroDate() ? 0.0 : DateTimeUtil::FromQDate(value));
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&aControl)) {
        aEdit.SetText(line->text());
    }
}

void TFormTypeEdit::FitCalendar(QDateEdit* aPicker)
{
    QCalendarWidget* calendar = aPicker ? aPicker->calendarWidget() : nullptr;
    const int touch = TFormTouchStyle::TouchSizeOf(aPicker);
    // Nothing is resized without a calendar or outside a touch-sized area, that is, with a touch
    // size of 0 or less.
    if (!calendar || touch <= 0) {
        return;
    }
    // A terminal's calendar is as wide as its screen: the week numbers go.
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The month arrows and the month and year buttons of the top bar.
    const QList<QToolButton*> buttons = calendar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        button->setMinimumSize(touch, touch);
        // Icons take half the touch size, for example 24 pixels for a touch size of 48.
        button->setIconSize(QSize(touch / 2, touch / 2));
    }
    // Seven days across; six weeks and the row of day names down, which the
    // calendar gives equal heights, under the bar with the month buttons.
    const auto* days = calendar->findChild<QTableView*>();
    const auto* bar = calendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s);
    // The day table's frame is counted on both sides.
    const int frame = days ? 2 * days->frameWidth() : 0;
    const int barHeight = bar ? std::max(touch, bar->sizeHint().height()) : touch;
    // The width is seven touch-sized columns; the height is the bar plus seven rows. With touch
    // 48, a frame width of 1 and a bar hint of 40, this gives 7x48+2 = 338 wide and 48+336+2 = 386
    // high.
    calendar->setMinimumSize(7 * touch + frame, barHeight + 7 * touch + frame);
}

void TFormTypeEdit::DatePickerDropDown(QDateEdit* Sender)
{
    QCalendarWidget* calendar = Sender ? Sender->calendarWidget() : nullptr;
    if (!calendar) {
        return;
    }
    QWidget* dropDown = calendar->window();
    if (dropDown == Sender->window()) {
        return; // not in its drop-down (yet)
    }
    FitCalendar(Sender);
    // The drop-down takes the larger of the calendar's minimum size hint and its set minimum size,
    // plus 10 pixels each way, and keeps its current top-left corner.
    QRect bounds(dropDown->pos(), calendar->minimumSizeHint().expandedTo(calendar->minimumSize()) + QSize(10, 10));
    // Grown past the screen's edge, it moves back onto the screen.
    if (const QScreen* screen = Sender->screen()) {
        const QRect available = screen->availableGeometry();
        // Right and bottom are clamped first, then left and top, so a calendar larger than the
        // screen keeps its top-left corner visible.
        bounds.moveRight(std::min(bounds.right(), available.right()));
        bounds.moveBottom(std::min(bounds.bottom(), available.bottom()));
        bounds.moveLeft(std::max(bounds.left(), available.left()));
        bounds.moveTop(std::max(bounds.top(), available.top()));
    }
    dropDown->setGeometry(bounds);
}
