/*
 * A framed grid of equally stretched cells with no margins or spacing. The constructor adds each
 * caption through AddKeypadButton, which places buttons by the running FCount. A click calls the
 * static KeypadButtonClick, which checks the marker property and sends a key event to the focused
 * widget.
 */
#include "ui/TFormKeypad.h"

#include "form/TTFKeyboard.h"
#include "ui/KeyInjection.h"

#include <QGridLayout>
#include <QLocale>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kKeypadProperty = "virodiKeypadButton";

} // namespace

TFormKeypad::TFormKeypad(QWidget* aParent, const TTFKeyboard& aObject) : QFrame(aParent), FGrid(new QGridLayout(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    for (int c = 0; c < kColumns; ++c) {
        FGrid->setColumnStretch(c, 1);
    }
    for (int r = 0; r < kRows; ++r) {
        FGrid->setRowStretch(r, 1);
    }
    for (const QString& caption :
         {u"7"_s, u"8"_s, u"9"_s, u"4"_s, u"5"_s, u"6"_s, u"1"_s, u"2"_s, u"3"_s, u"0"_s, u","_s, u"<-"_s}) {
        AddKeypadButton(this, aObject, caption);
    }
}

QAbstractButton* TFormKeypad::AddKeypadButton(TFormKeypad* Grid, const TTFKeyboard& Object, const QString& Caption)
{
    auto* button = new QToolButton(Grid);
    button->setText(Caption);
    button->setFocusPolicy(Qt::NoFocus);
    // An Ignored size policy leaves the sizing to the stretches, so every button gets an equal
    // cell whatever its caption.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setEnabled(Object.Enabled);
    button->setProperty(kKeypadProperty, true);
    // For example, the third button of object 7 is named "KeypadButton_7_2".
    button->setObjectName(u"KeypadButton_"_s % QString::number(Object.ID) % u'_' % QString::number(Grid->FCount));
    QObject::connect(button, &QToolButton::clicked, button, [button] { KeypadButtonClick(button); });
    // FCount 10 gives row 3, column 1, the "," key.
    Grid->FGrid->addWidget(button, Grid->FCount / kColumns, Grid->FCount % kColumns);
    ++Grid->FCount;
    return button;
}

void TFormKeypad::KeypadButtonClick(QObject* Sender)
{
    const auto* button = qobject_cast<const QAbstractButton*>(Sender);
    // The marker property keeps other buttons from being treated as keypad keys.
    if (!button || !button->property(kKeypadProperty).toBool() || button->text().isEmpty()) {
        return;
    }
    const QChar first = button->text().at(0);
    // A "," or "." caption types the system locale's decimal separator. A "," separator is sent as
    // Key_Comma, and anything else as Key_Period.
    if (first == u',' || first == u'.') {
        const QString decimal = QLocale::system().decimalPoint();
        SendKeyToFocus(QEvent::KeyPress, decimal == u","_s ? Qt::Key_Comma : Qt::Key_Period, Qt::KeypadModifier,
                       decimal);
    } else if (first >= u'0' && first <= u'9') {
        // Qt's Key_0 to Key_9 are consecutive, so "7" sends Key_0 + 7.
        SendKeyToFocus(QEvent::KeyPress, Qt::Key_0 + (first.unicode() - u'0'), Qt::KeypadModifier, QString(first));
    } else if (first == u'<') {
        // Only the "<-" caption starts with '<', and it sends Backspace with no text.
        SendKeyToFocus(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString());
    }
}

QList<QAbstractButton*> TFormKeypad::Buttons() const
{
    // Only direct children are returned, so the keypad buttons are found without searching further
    // down.
    return findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
}
