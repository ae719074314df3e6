#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// The live picture of the terminal's camera as the camera panel uses it:
// started when the panel opens, stopped when it closes. Frames arrive on the
// panel's thread.
class TCameraSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the live picture; false when there is no camera to start.
    virtual bool Start() = 0;
    // Stops it; nothing happens when it is not running.
    virtual void Stop() = 0;

Q_SIGNALS:
    void FrameArrived(const QImage& aFrame);
    // The camera failed (did not start, was unplugged): no more frames.
    void Failed(const QString& aReason);
};
