/*
 * Builds the exit-password panel from a label, a password edit and two buttons, and re-emits their
 * clicks and the edit's Enter as the panel's own signals. One event filter sits on the panel and
 * on every child. While the single-shot pause timer runs, the filter swallows the operator's keys,
 * clicks, touches and input-method events, so PauseInput blocks input for one interval. Outside
 * the pause, the same filter reports double clicks on the edit and left clicks on the bare panel.
 * Arrange places the children from the current client area, and only when it is called.
 */
#include "client/TExitPassPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Default length of the pause; SetInputPause replaces it on the timer.
constexpr int InputPauseMs = 1000;

// Only event types by which the operator types, clicks or touches; paint, focus and resize events
// still pass during the pause, so the panel keeps drawing itself.
bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

TExitPassPanel::TExitPassPanel(QWidget* parent)
    : QFrame(parent), FLabel(new QLabel(u"Heslo pro ukončení aplikace"_s, this)), FEdit(new QLineEdit(this)),
      FButtonOK(new QPushButton(this)), FButtonZpet(new QPushButton(this))
{
    setObjectName(u"PanelExitPass"_s);
    setAutoFillBackground(true);
    FLabel->setObjectName(u"LabelExitPassHeslo"_s);
    FEdit->setObjectName(u"EditExitPassHeslo"_s);
    FEdit->setEchoMode(QLineEdit::Password);
    FEdit->setStyleSheet(u"lineedit-password-character: 42;"_s); // "*"
    FButtonOK->setObjectName(u"ButtonExitPassOK"_s);
    FButtonOK->setDefault(true);
    FButtonZpet->setObjectName(u"ButtonExitPassZpet"_s);
    SetCaptions(u"OK"_s, u"Zpět"_s);

    FPause.setSingleShot(true);
    FPause.setInterval(InputPauseMs);

    // The filter goes on the children too, because keys reach the focused edit or button first and
    // clicks land on the child under the pointer, and a filter on the panel alone would miss both.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(FLabel), static_cast<QWidget*>(FEdit),
                       static_cast<QWidget*>(FButtonOK), static_cast<QWidget*>(FButtonZpet)}) {
        w->installEventFilter(this);
    }
    connect(FButtonOK, &QPushButton::clicked, this, &TExitPassPanel::ButtonExitPassOKClicked);
    connect(FEdit, &QLineEdit::returnPressed, this, &TExitPassPanel::ButtonExitPassOKClicked);
    connect(FButtonZpet, &QPushButton::clicked, this, &TExitPassPanel::ButtonExitPassZpetClicked);
}

QString TExitPassPanel::Heslo() const
{
    return FEdit->text();
}

void TExitPassPanel::SetCaptions(const QString& ok, const QString& zpet)
{
    FButtonOK->setText(ok);
    FButtonZpet->setText(zpet);
}

void TExitPassPanel::ClearAndFocus()
{
    FEdit->clear();
    FEdit->setFocus(Qt::OtherFocusReason);
}

void TExitPassPanel::PauseInput()
{
    FPause.start();
}

bool TExitPassPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the event before the watched widget sees it. The check comes first,
    // so during the pause no double-click or panel-click signal is emitted either.
    if (IsInput(event->type()) && FPause.isActive()) {
        return true;
    }
    if (watched == FEdit && event->type() == QEvent::MouseButtonDblClick) {
        Q_EMIT EditDoubleClicked(FEdit);
    }
    if (watched == this && event->type() == QEvent::MouseButtonRelease) {
        // A click on the label travels up here too: only the bare panel counts.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position must lie in the panel, which drops a release after dragging out of it, and
        // childAt must find no child under it.
        if (mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()) &&
            !childAt(mouse->position().toPoint())) {
            Q_EMIT PanelClicked();
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Worked example with a 800×600 client area, edit hint height 30, s75 = 75 and s33 = 33: the edit
// is 400 wide at left 200 and top 240; the buttons are 75 wide at top 300; Zpět sits at left 525
// and OK at left 412.
void TExitPassPanel::Arrange(int s75, int s33)
{
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    const int editHeight = FEdit->sizeHint().height();
    const int editWidth = w / 2;
    const int editLeft = std::max(0, (w - editWidth) / 2);
    const int editTop = h / 2 - 2 * editHeight;
    FEdit->setGeometry(editLeft, editTop, editWidth, editHeight);

    const QSize label = FLabel->sizeHint();
    FLabel->setGeometry(editLeft, editTop - 2 * label.height(), label.width(), label.height());

    const int buttonWidth = std::min(editWidth / 2, s75);
    const int buttonTop = editTop + 2 * editHeight;
    const int zpetLeft = editLeft + editWidth - buttonWidth;
    FButtonZpet->setGeometry(zpetLeft, buttonTop, buttonWidth, s33);
    // zpetLeft − 1.5 × width, truncated toward zero
    const int okLeft = std::max(editLeft, (2 * zpetLeft - 3 * buttonWidth) / 2);
    FButtonOK->setGeometry(okLeft, buttonTop, buttonWidth, s33);
}
