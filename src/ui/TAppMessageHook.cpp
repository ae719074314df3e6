#include "ui/TAppMessageHook.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFHotKey.h"
#include "form/TTermForm.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormBuilder.h"
#include "ui/TMyListView.h"
#include "ui/TVirtualKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>

using namespace TVirtualKeys;

TAppMessageHook::TAppMessageHook(TFormBuilder& aBuilder, QWidget* aMainWindow, std::function<bool()> aFormWaiting,
                                 QObject* aParent)
    : QObject(aParent), FBuilder(aBuilder), FMainWindow(aMainWindow), FFormWaiting(std::move(aFormWaiting))
{
}

TAppMessageHook::~TAppMessageHook()
{
    Remove();
}

void TAppMessageHook::Install()
{
    if (!FInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        FInstalled = true;
    }
}

void TAppMessageHook::Remove()
{
    if (FInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    FInstalled = false;
}

bool TAppMessageHook::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    const QEvent::Type type = aEvent->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || FRewriting || !aWatched->isWidgetType()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(aEvent);
    // An open list takes Esc, whichever widget the window system hands the
    // key to first: it closes the list, and the form neither answers Esc
    // nor presses a button whose hot key is Esc.
    if (key->key() == Qt::Key_Escape && QApplication::activePopupWidget()) {
        if (type == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        return false;
    }
    // The focused widget's stage only: not the window's stage before it, not
    // the parents the key travels to when the widget leaves it.
    auto* widget = static_cast<QWidget*>(aWatched);
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow()) {
        return false;
    }
    if (WindowKey(key, type == QEvent::ShortcutOverride)) {
        return true;
    }
    const TDecision decision = Decide(*key, focus);
    if (type == QEvent::ShortcutOverride) {
        // The key press itself follows and is handled below.
        if (decision.Verdict == hkFormAction) {
            key->accept();
            return true;
        }
        return false;
    }
    switch (decision.Verdict) {
    case hkPass:
        return false;
    case hkFormAction:
        Q_EMIT FormAction(decision.ExitObjID);
        return true;
    case hkEnterAsTab:
    case hkFocusNext:
        // The Enter (or Tab) itself goes no further: no default button, no
        // next field of a date picker.
        MoveFocus(FBuilder.FormControlAt(focus), true);
        return true;
    case hkFocusPrev:
        MoveFocus(FBuilder.FormControlAt(focus), false);
        return true;
    }
    return false;
}

bool TAppMessageHook::WindowKey(QKeyEvent* aKey, bool aOverride)
{
    if (!FMainWindow || !FMainWindow->isActiveWindow()) {
        return false;
    }
    QAction* action = KeypadShortcut(*aKey);
    if (!action && !TypingKeypadKey(*aKey)) {
        return false;
    }
    if (aOverride) {
        // The press comes next; Qt's own short-cut map must not act on it too
        // (where it does match the keypad, it would zoom twice).
        aKey->accept();
        return true;
    }
    if (action && action->isEnabled()) {
        action->trigger();
    }
    return true;
}

QAction* TAppMessageHook::KeypadShortcut(const QKeyEvent& aEvent) const
{
    const Qt::KeyboardModifiers modifiers = aEvent.modifiers();
    if (!FMainWindow || !modifiers.testFlag(Qt::KeypadModifier) || !modifiers.testFlag(Qt::ControlModifier)) {
        return nullptr;
    }
    const QKeySequence sequence(aEvent.keyCombination());
    const QList<QAction*> actions = FMainWindow->actions();
    for (QAction* action : actions) {
        if (action->shortcuts().contains(sequence)) {
            return action;
        }
    }
    return nullptr;
}

bool TAppMessageHook::TypingKeypadKey(const QKeyEvent& aEvent)
{
    const Qt::KeyboardModifiers modifiers = aEvent.modifiers();
    // Ctrl+Alt is AltGr on many layouts, which types on purpose.
    return modifiers.testFlag(Qt::KeypadModifier) && modifiers.testFlag(Qt::ControlModifier) &&
           !modifiers.testFlag(Qt::AltModifier) && !aEvent.text().isEmpty() && aEvent.text().at(0).isPrint();
}

void TAppMessageHook::MoveFocus(QWidget* aControl, bool aNext)
{
    QWidget* panel = aControl ? aControl->parentWidget() : nullptr;
    if (!panel) {
        return;
    }
    // Tab handed to the form panel moves the focus on from the focused
    // control through the window's tab chain, as Tab does on any plain
    // widget (and the scroll box brings the new control into view); handed
    // to the control itself, a date picker would take it for its next field.
    QKeyEvent tab(QEvent::KeyPress, aNext ? Qt::Key_Tab : Qt::Key_Backtab, aNext ? Qt::NoModifier : Qt::ShiftModifier);
    FRewriting = true;
    QCoreApplication::sendEvent(panel, &tab);
    FRewriting = false;
}

TAppMessageHook::TDecision TAppMessageHook::Decide(const QKeyEvent& aEvent, QWidget* aFocus) const
{
    const TTermForm* form = FBuilder.TermForm();
    if (!form || !FMainWindow || !FMainWindow->isActiveWindow() || !FFormWaiting()) {
        return {};
    }
    const Qt::KeyboardModifiers modifiers = aEvent.modifiers();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const int vk = VirtualKeyOf(aEvent.key(), modifiers);
    if (vk == 0) {
        return {};
    }
    if (!shift && !ctrl && !alt) {
        if (const int id = HotKeyObject(KeypadDigitAsDigit(vk)); id != 0) {
            return {hkFormAction, id};
        }
    }
    if (vk == VK_RETURN && !shift && !alt) {
        return FocusedControlEnter(aFocus, ctrl);
    }
    return DialogKey(aFocus, aEvent);
}

int TAppMessageHook::HotKeyObject(int aVirtualKey) const
{
    const TTermForm* form = FBuilder.TermForm();
    for (int i = 0; i < form->Count(); ++i) {
        const TTFObject* obj = form->getObj(i);
        if (const auto* button = dynamic_cast<const TTFButton*>(obj)) {
            if (button->HotKey > 0 && button->HotKey == aVirtualKey && ButtonEnabled(*button)) {
                return button->ID;
            }
        } else if (const auto* hotKey = dynamic_cast<const TTFHotKey*>(obj)) {
            // A hot-key object has no control: whether enabled or not, it answers.
            if (hotKey->HotKey > 0 && hotKey->HotKey == aVirtualKey) {
                return hotKey->ID;
            }
        }
    }
    return 0;
}

bool TAppMessageHook::ButtonEnabled(const TTFButton& aButton) const
{
    if (!aButton.Enabled) {
        return false;
    }
    // A refresh may have disabled the button's control since the form was
    // built; its hot key then answers no more than a click would.
    const QWidget* control = FBuilder.FindFormControl(aButton.ID, fckButton);
    return !control || control->isEnabled();
}

TAppMessageHook::TDecision TAppMessageHook::FocusedControlEnter(QWidget* aFocus, bool aCtrl) const
{
    QWidget* control = FBuilder.FormControlAt(aFocus);
    if (!control || !control->isEnabled()) {
        return {};
    }
    const TTFObject* obj = FBuilder.TermForm()->getObjID(TFormBuilder::ControlTag(control));
    if (!obj) {
        return {};
    }
    if (qobject_cast<TMyListView*>(control)) {
        const auto* browser = dynamic_cast<const TTFBrowser*>(obj);
        return (browser && browser->DoubleClick) ? TDecision{hkFormAction, browser->ID} : TDecision{};
    }
    if (aCtrl) {
        return {};
    }
    if (const auto* edit = dynamic_cast<const TTFEdit*>(obj); edit && edit->EnterAsTab) {
        return {hkEnterAsTab, 0};
    }
    if (const auto* combo = dynamic_cast<const TTFComboBox*>(obj); combo && combo->EnterAsTab) {
        // With its list open, Enter only picks the entry and closes the list.
        const auto* box = qobject_cast<const QComboBox*>(control);
        if (box && !box->view()->isVisible()) {
            return {hkEnterAsTab, 0};
        }
    }
    return {};
}

TAppMessageHook::TDecision TAppMessageHook::DialogKey(QWidget* aFocus, const QKeyEvent& aEvent) const
{
    QWidget* control = FBuilder.FormControlAt(aFocus);
    if (!control || !control->isEnabled()) {
        return {};
    }
    const Qt::KeyboardModifiers modifiers = aEvent.modifiers() & ~Qt::KeypadModifier;
    const int key = aEvent.key();
    const bool tab = key == Qt::Key_Tab && modifiers == Qt::NoModifier;
    const bool backTab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    // A date or time picker would walk through its fields.
    if (qobject_cast<QDateTimeEdit*>(control)) {
        if (tab) {
            return {hkFocusNext, 0};
        }
        if (backTab) {
            return {hkFocusPrev, 0};
        }
    }
    if (qobject_cast<TCheckboxEx*>(control) && modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return {hkFocusPrev, 0};
        case Qt::Key_Right:
        case Qt::Key_Down:
            return {hkFocusNext, 0};
        default:
            break;
        }
    }
    return {};
}
