/*
 * Plays a form's sound on the system's default audio output. FindOutput looks the device up once
 * and caches it. Play asks ZvukTones for mono float samples at the rate of the chosen format, and
 * Encode turns them into bytes in FBuffer in that format. A new QAudioSink then reads from the
 * buffer. The buffer and the sink are members, so they live as long as the sound plays, and each
 * Play stops the previous sink before the buffer is refilled.
 */
#include "devices/TAudioSoundSink.h"

#include "devices/DevicesLog.h"
#include "devices/ZvukTones.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace {

// Mono Int16 at this rate is tried first; a device that refuses it gets its own preferred format
// instead.
constexpr int PreferredRate = 22050;

// The mono samples in the output's own format and channel count.
QByteArray Encode(const std::vector<float>& aSamples, const QAudioFormat& aFormat)
{
    // Each mono sample is written once per channel, so 100 samples in 2-channel Int16 give 100 × 2
    // × 2 = 400 bytes; a channel count below 1 is treated as 1.
    const int channels = std::max(1, aFormat.channelCount());
    const int bytes = aFormat.bytesPerSample();
    QByteArray out(qsizetype(aSamples.size()) * channels * bytes, Qt::Uninitialized);
    char* p = out.data();
    for (const float s : aSamples) {
        // Clamping keeps the scaled values below inside the integer range of each format.
        const float v = std::clamp(s, -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c) {
            switch (aFormat.sampleFormat()) {
            case QAudioFormat::UInt8: {
                // Unsigned 8-bit is centred on 128: -1.0 gives 1, 0 gives 128 and 1.0 gives 255.
                const auto x = static_cast<quint8>(128 + int(v * 127));
                std::memcpy(p, &x, 1);
                break;
            }
            case QAudioFormat::Int16: {
                const auto x = static_cast<qint16>(v * 32767);
                std::memcpy(p, &x, 2);
                break;
            }
            case QAudioFormat::Int32: {
                const auto x = static_cast<qint32>(double(v) * 2147483647.0);
                std::memcpy(p, &x, 4);
                break;
            }
            default:
                // Any other format gets the 32-bit float itself; Play has already turned Unknown
                // away.
                std::memcpy(p, &v, 4);
                break;
            }
            p += bytes;
        }
    }
    return out;
}

} // namespace

TAudioSoundSink::TAudioSoundSink(QObject* aParent) : QObject(aParent) {}

TAudioSoundSink::~TAudioSoundSink()
{
    // Playback is stopped before the members go, so the sink stops reading FBuffer.
    if (FSink) {
        FSink->stop();
    }
}

bool TAudioSoundSink::FindOutput()
{
    // The lookup runs only on the first call; after a miss, later calls return false without
    // asking again, and the log line appears once.
    if (!FLookedUp) {
        FLookedUp = true;
        FDevice = QMediaDevices::defaultAudioOutput();
        if (FDevice.isNull()) {
            qCInfo(lcDevices) << "no audio output: the terminal plays no sounds";
        }
    }
    return !FDevice.isNull();
}

void TAudioSoundSink::Play(TZvukForm aZvuk)
{
    if (!FindOutput()) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(PreferredRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!FDevice.isFormatSupported(format)) {
        format = FDevice.preferredFormat();
    }
    // The sample rate comes from the format actually chosen, so the fallback format still gets
    // tones at its own rate.
    const std::vector<float> samples = ZvukTones::Samples(aZvuk, format.sampleRate());
    if (samples.empty() || format.sampleFormat() == QAudioFormat::Unknown) {
        return;
    }
    // A new sound cuts off the one still playing: a refused scan right after a
    // form's sound is what the operator must hear.
    if (FSink) {
        FSink->stop();
    }
    // The old sink is stopped above before the buffer it reads is closed and refilled; reopening
    // starts the new data from its beginning.
    FBuffer.close();
    FBuffer.setData(Encode(samples, format));
    FBuffer.open(QIODevice::ReadOnly);
    // Replacing the unique_ptr destroys the previous sink.
    FSink = std::make_unique<QAudioSink>(FDevice, format);
    connect(FSink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State aState) {
        // Idle means the buffer has run out, so the sink is stopped; an underrun at that point is
        // a normal end and is not logged as a failure.
        if (aState == QAudio::IdleState && FSink) {
            FSink->stop();
        } else if (aState == QAudio::StoppedState && FSink && FSink->error() != QAudio::NoError &&
                   FSink->error() != QAudio::UnderrunError) {
            qCWarning(lcDevices) << "sound output failed:" << FSink->error();
        }
    });
    FSink->start(&FBuffer);
}
