#include "devices/TAudioSoundSink.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Whether or not this machine has an audio output (test machines mostly have
// none): every sound plays or stays silent, one cutting off the other,
// without an error or a wait, and the sink goes away in the middle of one.
TEST(TAudioSoundSink, PlaysOrStaysSilentWithoutFailing)
{
    auto sink = std::make_unique<TAudioSoundSink>();
    for (const TZvukForm z : {zfOk, zfErr, zfWarning, zfInfo, zfNone}) {
        sink->Play(z);
    }
    QTest::qWait(50);
    sink->Play(zfErr);
    sink.reset();
}

} // namespace
