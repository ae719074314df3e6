#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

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
//   (the focus moves on; nothing is sent).
//
// Only while the main window is the active window and the shown form waits
// for the operator. A hardware key press passes the filter several times (the
// window, the focused widget, its parents): the hook acts on the focused
// widget's stage only. Its ShortcutOverride stage makes the window's
// short-cuts (Esc, F11, F12, ...) give way to a key the hook will act on.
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
    bool ButtonEnabled(const TTFButton& aButton) const;

    TFormBuilder& FBuilder;
    QPointer<QWidget> FMainWindow;
    std::function<bool()> FFormWaiting;
    bool FInstalled = false;
    // Set while the Tab made from an Enter travels; the hook lets it pass.
    bool FRewriting = false;
};
