#pragma once

#include <QEvent>
#include <QString>
#include <Qt>

class QWidget;

// Keys typed on the screen's own keyboards (the touch keyboard panels, a
// form's keypad) reach the program as a hardware keyboard's keys do: the
// window's short-cuts get their chance first (Esc answers the form through
// its action), then the window hands the key to the control with the
// keyboard focus, past the application's key hook (hot keys, Enter as Tab).
// A press carries the typed text, so edit boxes, memos, editable combo boxes
// and date pickers take it as typed input.
//
// aFallback is the widget whose window gets the key when no control has the
// focus (the window itself then sees it, as with a hardware keyboard); with
// neither, the key goes nowhere.
void SendKeyToFocus(QEvent::Type aType, int aKey, Qt::KeyboardModifiers aModifiers, const QString& aText,
                    bool aAutoRepeat = false, QWidget* aFallback = nullptr);
