#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;
class TFormBuilder;
class TTFButton;

// The application-wide key hook (AppMessageHook): an event filter on the
// application that sees every key press before the focused control and the
// window's short-cuts do, and turns some of them into answers of the shown
// form:
//
// - hot keys: without Shift, Ctrl and Alt, the first object in list order
//   that is an enabled push button or a hot-key object (enabled or not) with
//   the key's virtual-key code as HotKey > 0; keypad digits count as digits;
// - Enter or Ctrl+Enter on a focused list view whose browser answers on a
//   double click;
// - Enter in an edit box or a closed combo box with EnterAsTab goes on as Tab
//   (the focus moves on; nothing is sent);
// - as on a dialog, keys that a control has no use for move the focus: Tab
//   and Shift+Tab leave a date or time picker (instead of walking through
//   its day, month and year), Enter-as-Tab too, and the arrow keys move on
//   from a check box as they do from a button.
//
// Only while the main window is the active window and the shown form waits
// for the operator. A hardware key press passes the filter several times (the
// window, the focused widget, its parents): the hook acts on the focused
// widget's stage only. Its ShortcutOverride stage makes the window's
// short-cuts (Esc, F11, F12, ...) give way to a key the hook will act on.
//
// Two keys it looks after whatever panel is up, while the main window is
// active:
// - Esc with a drop-down list open (a combo box, a calendar) belongs to the
//   list, which it closes; the form's Esc short-cut never sees it;
// - Ctrl with a key of the numeric keypad is a short-cut of the window
//   (zoom in, out, 100 %) or nothing: it never types into the focused
//   control. Qt's X11 key mapping leaves the keypad out when it matches
//   short-cuts, so the hook matches these itself.
class TAppMessageHook final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAppMessageHook)

public:
    enum TVerdict
    {
        hkPass,       // the key goes on unchanged
        hkFormAction, // the key answers the form with ExitObjID
        hkEnterAsTab, // the key goes on as Tab
        hkFocusNext,  // the focus moves to the next control, nothing else
        hkFocusPrev,  // the focus moves to the previous control, nothing else
    };
    struct TDecision
    {
        TVerdict Verdict = hkPass;
        int ExitObjID = 0;
    };

    // aMainWindow: the window whose activity lets keys through; aFormWaiting
    // tells whether the shown form waits for the operator (it takes no keys
    // once answered or under another panel); the shown form comes from the
    // builder. The builder and the window outlive the hook.
    TAppMessageHook(TFormBuilder& aBuilder, QWidget* aMainWindow, std::function<bool()> aFormWaiting,
                    QObject* aParent = nullptr);
    ~TAppMessageHook() override;

    // Puts the hook in front of the application's event handling; Remove
    // takes it out again (also on destruction).
    void Install();
    void Remove();
    bool Installed() const { return FInstalled; }

    // What the hook does with a key pressed while aFocus has the focus.
    TDecision Decide(const QKeyEvent& aEvent, QWidget* aFocus) const;

Q_SIGNALS:
    // SendFormAction(aExitObjID) with the other answer fields empty.
    void FormAction(int aExitObjID);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    int HotKeyObject(int aVirtualKey) const;
    TDecision FocusedControlEnter(QWidget* aFocus, bool aCtrl) const;
    TDecision DialogKey(QWidget* aFocus, const QKeyEvent& aEvent) const;
    bool ButtonEnabled(const TTFButton& aButton) const;
    // Ctrl + numeric keypad keys: the window's short-cut, or nothing. True
    // when the hook took the key.
    bool WindowKey(QKeyEvent* aKey, bool aOverride);
    // The window's action for a Ctrl + numeric keypad key, enabled or not;
    // null for any other key.
    QAction* KeypadShortcut(const QKeyEvent& aEvent) const;
    // A Ctrl + numeric keypad key that would type a character.
    static bool TypingKeypadKey(const QKeyEvent& aEvent);
    // The focus moves from aControl (a control on the form panel) as Tab
    // or Shift+Tab moves it on a dialog.
    void MoveFocus(QWidget* aControl, bool aNext);

    TFormBuilder& FBuilder;
    QPointer<QWidget> FMainWindow;
    std::function<bool()> FFormWaiting;
    bool FInstalled = false;
    // Set while a Tab the hook makes travels; the hook lets it pass.
    bool FRewriting = false;
};
