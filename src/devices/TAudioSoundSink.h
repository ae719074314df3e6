#pragma once

#include "devices/TSoundSink.h"

#include <QAudioDevice>
#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

// The terminal's sounds on the system's default audio output. The output is
// looked up when the first sound is played; a machine without one (most
// panel PCs in a rack, a server's console) stays silent and says so once in
// the log.
class TAudioSoundSink final : public QObject, public TSoundSink
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TAudioSoundSink)

public:
    explicit TAudioSoundSink(QObject* aParent = nullptr);
    ~TAudioSoundSink() override;

    void Play(TZvukForm aZvuk) override;

private:
    bool FindOutput();

    bool FLookedUp = false;
    QAudioDevice FDevice;
    QBuffer FBuffer;
    std::unique_ptr<QAudioSink> FSink;
};
