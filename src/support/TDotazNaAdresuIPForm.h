#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The server address prompt: asks for the server's address and port when the
// terminal starts without one.
class TDotazNaAdresuIPForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDotazNaAdresuIPForm)

public:
    explicit TDotazNaAdresuIPForm(QWidget* parent = nullptr);

    // Shows the prompt modally with the given address and port. On OK the
    // trimmed address and the port go back into the arguments and the result
    // is true; on cancel (Storno, Esc, the close box) they stay as they were.
    static bool go(QWidget* parent, QString& aIP, int& aPort);

    // OK closes the prompt only with an address that is not blank; otherwise
    // the prompt stays and the address box gets the focus.
    void ButtonOkClick();

    QLineEdit* EditIP;
    // Whole numbers 0 to 65535 (the TCP ports), shown as plain digits (a port
    // is read off, not summed up); larger numbers cannot be typed.
    QSpinBox* RxCalcEditPort;

private:
    QLabel* FLabel1;
    QLabel* FLabel2;
    QPushButton* FButtonOk;
    QPushButton* FButtonStorno;
};
