#pragma once

#include <QFrame>

class QAbstractButton;
class QGridLayout;
class TTFKeyboard;

// The numeric keypad of a form: a bordered grid of 3 x 4 buttons "7" "8" "9",
// "4" "5" "6", "1" "2" "3", "0" "," "<-". The buttons never take the focus,
// so the focus stays in the edit box being typed into; a press sends that
// widget the key a hardware keypad would: keypad digits, the keypad decimal
// key (typing the decimal separator of the system's locale) or Backspace.
class TFormKeypad final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormKeypad)

public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;

    // Builds the grid and its twelve buttons; aObject gives their enabled state.
    TFormKeypad(QWidget* aParent, const TTFKeyboard& aObject);

    // The next button of the grid, filling it row by row.
    static QAbstractButton* AddKeypadButton(TFormKeypad* Grid, const TTFKeyboard& Object, const QString& Caption);
    // The key of a keypad button (by the first character of its caption) into
    // the focused widget; nothing for any other sender or caption.
    static void KeypadButtonClick(QObject* Sender);

    QList<QAbstractButton*> Buttons() const;

private:
    QGridLayout* FGrid;
    int FCount = 0;
};
