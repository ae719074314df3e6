#pragma once

#include "devices/TCameraSource.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

// The machine's default camera through Qt Multimedia. Without a camera
// (no video input at all) Start returns false and no media pipeline is
// built; a camera that fails later reports Failed.
class TCameraSourceQt final : public TCameraSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCameraSourceQt)

public:
    explicit TCameraSourceQt(QObject* aParent = nullptr);
    ~TCameraSourceQt() override;

    bool Start() override;
    void Stop() override;

private:
    std::unique_ptr<QMediaCaptureSession> FSession;
    std::unique_ptr<QVideoSink> FSink;
    QCamera* FCamera = nullptr; // a child while running
};
