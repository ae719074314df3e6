/*
 * A fixed-size modal prompt for a server address and port. The constructor places every control at
 * fixed pixel positions, ties each label to its field as a buddy, and wires OK to ButtonOkClick
 * and Storno to reject. go is the entry point: it fills the fields from its arguments, runs the
 * dialog, and writes the trimmed address and the spin box's value back only when the dialog was
 * accepted. ButtonOkClick is the gate that keeps a blank address from being accepted.
 */
#include "support/TDotazNaAdresuIPForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// A TCP port: a larger number would be cut to 16 bits and dial another server.
constexpr int MaxPort = 65535;

} // namespace

// The window flags keep a title bar with only the system menu and close box; closing the window
// rejects the dialog, just as Storno does.
TDotazNaAdresuIPForm::TDotazNaAdresuIPForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      EditIP(new QLineEdit(this)), RxCalcEditPort(new QSpinBox(this)),
      FLabel1(new QLabel(u"Adresa ZR Serveru"_s, this)), FLabel2(new QLabel(u"Port"_s, this)),
      FButtonOk(new QPushButton(u"OK"_s, this)), FButtonStorno(new QPushButton(u"Storno"_s, this))
{
    setObjectName(u"DotazNaAdresuIPForm"_s);
    setWindowTitle(u"ZR Virodi32 - Dotaz na cílovou adresu"_s);
    setFixedSize(295, 114);

    FLabel1->setObjectName(u"Label1"_s);
    FLabel1->setGeometry(8, 8, 180, 16);
    EditIP->setObjectName(u"EditIP"_s);
    EditIP->setGeometry(8, 26, 180, 24);
    FLabel1->setBuddy(EditIP);

    FLabel2->setObjectName(u"Label2"_s);
    FLabel2->setGeometry(196, 8, 91, 16);
    RxCalcEditPort->setObjectName(u"RxCalcEditPort"_s);
    RxCalcEditPort->setGeometry(196, 26, 91, 24);
    RxCalcEditPort->setRange(0, MaxPort);
    // A port is a number to read off, not an amount: 22425, never "22 425".
    RxCalcEditPort->setGroupSeparatorShown(false);
    RxCalcEditPort->setButtonSymbols(QAbstractSpinBox::NoButtons);
    RxCalcEditPort->setAlignment(Qt::AlignRight);
    FLabel2->setBuddy(RxCalcEditPort);

    FButtonOk->setObjectName(u"ButtonOk"_s);
    FButtonOk->setGeometry(124, 78, 79, 27);
    // As the default button, OK is pressed by Enter in either field, so Enter also goes through
    // ButtonOkClick.
    FButtonOk->setDefault(true);
    FButtonStorno->setObjectName(u"ButtonStorno"_s);
    FButtonStorno->setGeometry(208, 78, 79, 27);

    connect(FButtonOk, &QPushButton::clicked, this, &TDotazNaAdresuIPForm::ButtonOkClick);
    connect(FButtonStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TDotazNaAdresuIPForm::ButtonOkClick()
{
    // The result is reset before the check, so a blank address leaves the dialog open with result
    // 0, which is QDialog::Rejected.
    setResult(0);
    if (!EditIP->text().trimmed().isEmpty()) {
        accept();
        return;
    }
    // A blank or whitespace-only address does not close the dialog; the focus goes back to the
    // field to be filled in.
    EditIP->setFocus(Qt::OtherFocusReason);
}

bool TDotazNaAdresuIPForm::go(QWidget* parent, QString& aIP, int& aPort)
{
    TDotazNaAdresuIPForm dialog(parent);
    dialog.EditIP->setText(aIP);
    // setValue keeps the value inside the range, so a stored port of 70000 shows as 65535.
    dialog.RxCalcEditPort->setValue(aPort);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    aIP = dialog.EditIP->text().trimmed();
    // interpretText commits digits still being edited, so a port typed just before OK is the one
    // returned.
    dialog.RxCalcEditPort->interpretText();
    aPort = dialog.RxCalcEditPort->value();
    return true;
}
