/*
 * Fills the window's frame with the camera panel's widgets and runs its two states. In state 0 the
 * panel shows the live frame and offers "Zachytit"; in state 1 it holds a still, offers "Zahodit"
 * and enables OK. Frames from the TCameraSource are kept in FFrame and shown only in state 0. The
 * capture button copies the frame, or a placeholder, into FPicture, and OK emits that picture
 * through CameraExitParam. An event filter on the frame stops the camera when the frame hides and
 * resizes the buttons when it resizes. FPanel is a QPointer, so the methods do nothing once the
 * frame is gone.
 */
#include "devices/TCameraPanel.h"

#include "devices/CameraPicture.h"
#include "devices/DevicesLog.h"
#include "devices/TCameraSource.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The buttons take a tenth of the panel's height, never less than a gloved
// finger needs; their text two fifths of that.
constexpr int kMinButtonHeight = 40;
// For example, a 600 px panel gets 60 px buttons with 24 px text, while a 300 px panel stays at
// the 40 px minimum.
constexpr int kButtonShareOfHeight = 10;
constexpr int kMinButtonFontPixels = 12;

// The picture area: the picture scaled to fit, centred on dark grey, as a
// viewfinder.
class TCameraView final : public QWidget
{
public:
    using QWidget::QWidget;

    void SetPicture(const QImage& aPicture)
    {
        FPicture = aPicture;
        update();
    }
    const QImage& Picture() const { return FPicture; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        canvas.fillRect(rect(), QColor(64, 64, 64));
        if (FPicture.isNull()) {
            return;
        }
        // The picture is scaled with its aspect ratio kept and then centred: a 640x480 frame in a
        // 400x400 area becomes 400x300, drawn at y 50.
        const QSize fitted = FPicture.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
        canvas.drawImage(target, FPicture);
    }

private:
    QImage FPicture;
};

} // namespace

TCameraPanel::TCameraPanel(QWidget* aPanelCamera, std::unique_ptr<TCameraSource> aCamera, QObject* aParent)
    : TCameraCapture(aParent), FCamera(std::move(aCamera)), FPanel(aPanelCamera), FCaption(new QLabel(aPanelCamera)),
      FView(new TCameraView(aPanelCamera)), FButtonZachytitZahodit(new QPushButton(aPanelCamera)),
      FButtonOk(new QPushButton(u"OK"_s, aPanelCamera)), FButtonZpet(new QPushButton(u"Zpět"_s, aPanelCamera))
{
    FCaption->setObjectName(u"LabelCamera"_s);
    FCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont(u"Tahoma"_s);
    captionFont.setPixelSize(kCaptionHeight);
    FCaption->setFont(captionFont);
    FView->setObjectName(u"ImageCamera"_s);
    // paintEvent fills the whole rectangle itself, so Qt does not need to clear the background
    // first.
    FView->setAttribute(Qt::WA_OpaquePaintEvent);
    FButtonZachytitZahodit->setObjectName(u"ButtonCameraZachytitZahodit"_s);
    FButtonOk->setObjectName(u"ButtonCameraOk"_s);
    FButtonZpet->setObjectName(u"ButtonCameraZpet"_s);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // The buttons expand only sideways, so the three share the width equally while ArrangeButtons
    // fixes their height.
    for (QPushButton* button : {FButtonZachytitZahodit, FButtonOk, FButtonZpet}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    auto* column = new QVBoxLayout(aPanelCamera);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(FCaption);
    column->addWidget(FView, 1);
    column->addLayout(buttons);
    ArrangeButtons();
    // The filter is what ties the camera's life and the button sizes to the frame's hide and
    // resize events.
    aPanelCamera->installEventFilter(this);

    // The lambda passes the button as the sender, so a click toggles the state; a call with a null
    // sender always resets it.
    connect(FButtonZachytitZahodit, &QPushButton::clicked, this,
            [this] { ButtonCameraZachytitZahoditClick(FButtonZachytitZahodit); });
    connect(FButtonOk, &QPushButton::clicked, this, &TCameraPanel::ButtonCameraOkClick);
    connect(FButtonZpet, &QPushButton::clicked, this, &TCameraPanel::ButtonCameraZpetClick);
    if (FCamera) {
        connect(FCamera.get(), &TCameraSource::FrameArrived, this, &TCameraPanel::FrameArrived);
        connect(FCamera.get(), &TCameraSource::Failed, this, &TCameraPanel::CameraFailed);
    }
    // The panel starts out in the no-picture state, with its caption and button text already set.
    ButtonCameraZachytitZahoditClick(nullptr);
}

TCameraPanel::~TCameraPanel()
{
    StopCamera();
}

void TCameraPanel::StartCapture(QWidget*)
{
    if (!FPanel) {
        return;
    }
    // The state is reset before the camera starts. FLive is true only when a camera exists and its
    // Start succeeds.
    ButtonCameraZachytitZahoditClick(nullptr);
    FFrame = QImage();
    FLive = FCamera && FCamera->Start();
    ShowPicture();
    FButtonZachytitZahodit->setFocus(Qt::OtherFocusReason);
}

void TCameraPanel::ButtonCameraZachytitZahoditClick(QObject* Sender)
{
    if (!FPanel) {
        return;
    }
    // State 1, or a call with no sender, goes back to no picture; only a click in state 0 takes a
    // picture.
    if (FTag == 1 || !Sender) {
        FCaption->setText(kCaptionNoPicture);
        FButtonZachytitZahodit->setText(u"Zachytit"_s);
        FTag = 0;
        FButtonOk->setEnabled(false);
        FPicture = QImage();
    } else {
        // A camera that has not delivered a frame yet gives the placeholder,
        // as a terminal without a camera does: the panel's states stay the same.
        FPicture = FLive && !FFrame.isNull() ? CameraStill(FFrame) : CameraPlaceholder();
        FCaption->setText(kCaptionPicture);
        FButtonZachytitZahodit->setText(u"Zahodit"_s);
        FTag = 1;
        FButtonOk->setEnabled(true);
    }
    ShowPicture();
}

void TCameraPanel::ButtonCameraOkClick()
{
    // The OK button is disabled in state 0, but a direct call is guarded as well, so nothing is
    // emitted without a picture.
    if (FTag != 1 || FPicture.isNull()) {
        return;
    }
    Q_EMIT PictureConfirmed(CameraExitParam(FPicture));
}

void TCameraPanel::ButtonCameraZpetClick()
{
    Q_EMIT Cancelled();
}

void TCameraPanel::ArrangeButtons()
{
    if (!FPanel) {
        return;
    }
    const int height = std::max(kMinButtonHeight, FPanel->height() / kButtonShareOfHeight);
    for (QPushButton* button : {FButtonZachytitZahodit, FButtonOk, FButtonZpet}) {
        QFont font = button->font();
        font.setPixelSize(std::max(kMinButtonFontPixels, height * 2 / 5));
        button->setFont(font);
        button->setFixedHeight(height);
    }
}

QString TCameraPanel::Caption() const
{
    return FPanel ? FCaption->text() : QString();
}

bool TCameraPanel::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Whatever closed the panel (OK, Zpět, Esc, another panel), the camera
    // does not run behind the form.
    if (aWatched == FPanel && aEvent->type() == QEvent::Hide) {
        // Stopping on every hide covers OK, Zpět, Esc and another panel taking over, all without
        // each path having to remember it.
        StopCamera();
    }
    if (aWatched == FPanel && aEvent->type() == QEvent::Resize) {
        ArrangeButtons();
    }
    return TCameraCapture::eventFilter(aWatched, aEvent);
}

void TCameraPanel::FrameArrived(const QImage& aFrame)
{
    // Frames still arriving after StopCamera or CameraFailed are dropped, because both clear
    // FLive.
    if (!FLive) {
        return;
    }
    FFrame = aFrame;
    // In state 1 the new frame is stored but not shown, so the still stays on view.
    if (FTag == 0) {
        ShowPicture();
    }
}

void TCameraPanel::CameraFailed()
{
    // The operator goes on with the placeholder; a picture already taken stays.
    qCWarning(lcDevices) << "camera panel goes on without the camera";
    // With FLive cleared, the next "Zachytit" takes the placeholder. ShowPicture then shows either
    // the kept still or the empty grey area.
    FLive = false;
    FFrame = QImage();
    ShowPicture();
}

void TCameraPanel::StopCamera()
{
    if (FCamera) {
        FCamera->Stop();
    }
    FLive = false;
    // With FFrame cleared, state 0 shows only the grey background until the next start delivers
    // frames.
    FFrame = QImage();
}

void TCameraPanel::ShowPicture()
{
    if (FPanel) {
        // The static_cast holds because the constructor always creates FView as a TCameraView.
        static_cast<TCameraView*>(FView)->SetPicture(FTag == 1 ? FPicture : FFrame);
    }
}
