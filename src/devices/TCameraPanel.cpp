#include "devices/TCameraPanel.h"

#include "devices/CameraPicture.h"
#include "devices/DevicesLog.h"
#include "devices/TCameraSource.h"
#include "ui/FormFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Large enough for a gloved finger before the window sets its own height.
constexpr int kDefaultButtonHeight = 40;

// The picture area: the shown picture scaled to fit, centred on dark grey,
// as a viewfinder.
class TCameraView final : public QWidget
{
public:
    TCameraView(std::function<const QImage&()> aShown, QWidget* aParent) : QWidget(aParent), FShown(std::move(aShown))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        canvas.fillRect(rect(), QColor(64, 64, 64));
        const QImage& picture = FShown();
        if (picture.isNull()) {
            return;
        }
        const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
        canvas.drawImage(target, picture);
    }

private:
    std::function<const QImage&()> FShown;
};

} // namespace

TCameraPanel::TCameraPanel(std::unique_ptr<TCameraSource> aCamera, QWidget* aParent)
    : QFrame(aParent), FCamera(std::move(aCamera)), FCaption(new QLabel(this)),
      FView(new TCameraView([this]() -> const QImage& { return Shown(); }, this)),
      FButtonZachytitZahodit(new QPushButton(this)), FButtonOk(new QPushButton(u"OK"_s, this)),
      FButtonZpet(new QPushButton(u"Zpět"_s, this))
{
    setObjectName(u"PanelCamera"_s);
    setAutoFillBackground(true);
    FCaption->setObjectName(u"LabelCamera"_s);
    FCaption->setAlignment(Qt::AlignCenter);
    FCaption->setFont(FormFontOfCellHeight(kCaptionHeight));
    FView->setObjectName(u"ImageCamera"_s);
    FButtonZachytitZahodit->setObjectName(u"ButtonCameraZachytitZahodit"_s);
    FButtonOk->setObjectName(u"ButtonCameraOk"_s);
    FButtonZpet->setObjectName(u"ButtonCameraZpet"_s);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {FButtonZachytitZahodit, FButtonOk, FButtonZpet}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(FCaption);
    column->addWidget(FView, 1);
    column->addLayout(buttons);
    SetButtonHeight(kDefaultButtonHeight);

    connect(FButtonZachytitZahodit, &QPushButton::clicked, this,
            [this] { ButtonCameraZachytitZahoditClick(FButtonZachytitZahodit); });
    connect(FButtonOk, &QPushButton::clicked, this, &TCameraPanel::ButtonCameraOkClick);
    connect(FButtonZpet, &QPushButton::clicked, this, &TCameraPanel::ButtonCameraZpetClick);
    if (FCamera) {
        connect(FCamera.get(), &TCameraSource::FrameArrived, this, &TCameraPanel::FrameArrived);
        connect(FCamera.get(), &TCameraSource::Failed, this, &TCameraPanel::CameraFailed);
    }
    ButtonCameraZachytitZahoditClick(nullptr);
}

TCameraPanel::~TCameraPanel()
{
    StopCamera();
}

void TCameraPanel::StartCapture()
{
    ButtonCameraZachytitZahoditClick(nullptr);
    FFrame = QImage();
    FLive = FCamera && FCamera->Start();
    FView->update();
    FButtonZachytitZahodit->setFocus(Qt::OtherFocusReason);
}

void TCameraPanel::ButtonCameraZachytitZahoditClick(QObject* Sender)
{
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
    FView->update();
}

void TCameraPanel::ButtonCameraOkClick()
{
    if (FTag != 1 || FPicture.isNull()) {
        return;
    }
    Q_EMIT Confirmed(CameraExitParam(FPicture));
}

void TCameraPanel::ButtonCameraZpetClick()
{
    Q_EMIT Back();
}

void TCameraPanel::SetButtonHeight(int aHeight)
{
    for (QPushButton* button : {FButtonZachytitZahodit, FButtonOk, FButtonZpet}) {
        button->setFixedHeight(std::max(1, aHeight));
    }
}

QString TCameraPanel::Caption() const
{
    return FCaption->text();
}

void TCameraPanel::hideEvent(QHideEvent* event)
{
    // Whatever closed the panel (OK, Zpět, Esc, another panel), the camera
    // does not run behind the form.
    StopCamera();
    QFrame::hideEvent(event);
}

void TCameraPanel::FrameArrived(const QImage& aFrame)
{
    if (!FLive) {
        return;
    }
    FFrame = aFrame;
    if (FTag == 0) {
        FView->update();
    }
}

void TCameraPanel::CameraFailed()
{
    // The operator goes on with the placeholder; a picture already taken stays.
    qCWarning(lcDevices) << "camera panel goes on without the camera";
    FLive = false;
    FFrame = QImage();
    FView->update();
}

void TCameraPanel::StopCamera()
{
    if (FCamera) {
        FCamera->Stop();
    }
    FLive = false;
    FFrame = QImage();
}

const QImage& TCameraPanel::Shown() const
{
    return FTag == 1 ? FPicture : FFrame;
}
