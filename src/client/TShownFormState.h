#pragma once

#include <QObject>

// Where the shown form stands. Every part that asks whether the form may
// still answer asks this, never a widget.
enum TFormState
{
    fsWaiting,  // on the form panel, waiting for the operator
    fsAnswered, // answered: shown disabled until the server's next form
    fsCamera,   // the camera panel covers the form, which is not answered yet
    fsExitPass, // the exit-password panel covers the form, answered or not
};

// The state of the shown form, one value for the whole client: the session
// owns it and reads it when the server repeats a form; the form presentation
// and the window change it; the form panel's enabled flag follows it.
//
// A panel laid over the form does not change what the form itself is: the
// exit-password panel remembers whether the form under it was answered, so
// that going back returns to the form as it was. A new form always starts
// unanswered.
class TShownFormState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TShownFormState)

public:
    using QObject::QObject;

    TFormState State() const { return FState; }
    // The form takes the operator's input: actions, devices, resizing.
    bool Waiting() const { return FState == fsWaiting; }
    // The shown form's answer has been sent, whichever panel is up now.
    bool Answered() const { return FAnswered; }

    // A received form replaces the shown one; it waits for the operator (once
    // a panel over it is gone).
    void NewForm();
    // The waiting form has been answered; nothing happens in any other state.
    void Answer();
    // The panel switches: the form panel shows the form as it is (waiting or
    // answered); the camera and exit-password panels cover it.
    void ShowForm();
    void ShowCamera();
    void ShowExitPass();

Q_SIGNALS:
    void Changed(TFormState state);

private:
    void Set(TFormState state);

    TFormState FState = fsWaiting;
    bool FAnswered = false;
};
