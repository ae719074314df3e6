#include "devices/TCameraSourceQt.h"

#include "devices/DevicesLog.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

TCameraSourceQt::TCameraSourceQt(QObject* aParent) : TCameraSource(aParent) {}

TCameraSourceQt::~TCameraSourceQt()
{
    Stop(); // the camera, a child, goes with this object at the latest
}

bool TCameraSourceQt::Start()
{
    if (FCamera) {
        return true;
    }
    // Asked anew each time: a camera may be plugged in during the shift.
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        return false;
    }
    if (!FSession) {
        FSession = std::make_unique<QMediaCaptureSession>();
        FSink = std::make_unique<QVideoSink>();
        FSession->setVideoSink(FSink.get());
        connect(FSink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // Once the panel is closed a frame still on its way is of no use.
            if (FCamera && frame.isValid()) {
                Q_EMIT FrameArrived(frame.toImage());
            }
        });
    }
    FCamera = new QCamera(device, this);
    connect(FCamera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
        if (error == QCamera::NoError) {
            return;
        }
        qCWarning(lcDevices) << "camera failed:" << text;
        Stop();
        Q_EMIT Failed(text);
    });
    FSession->setCamera(FCamera);
    FCamera->start();
    return true;
}

void TCameraSourceQt::Stop()
{
    if (!FCamera) {
        return;
    }
    // Taken out first: stopping may report again through errorOccurred, and
    // this may run inside the camera's own signal, so it goes later.
    QCamera* camera = FCamera;
    FCamera = nullptr;
    camera->disconnect(this);
    camera->stop();
    FSession->setCamera(nullptr);
    camera->deleteLater();
}
