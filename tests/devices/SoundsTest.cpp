/*
 * Checks the sound layer. TSounds forwards form sounds to a TSoundSink, and ZvukTones::Samples
 * renders each sound as float samples at a given rate. A recording sink captures what TSounds
 * passes on. Frequency estimates pitch from zero crossings, so the tones can be compared by pitch,
 * length, level and fade.
 */
#include "devices/TSoundSink.h"
#include "devices/TSounds.h"
#include "devices/ZvukTones.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

class TRecordingSink final : public TSoundSink
{
public:
    // Records each sound in call order, so the test can compare the whole sequence at once.
    void Play(TZvukForm aZvuk) override { Played.push_back(aZvuk); }
    std::vector<TZvukForm> Played;
};

TEST(TSounds, FormSoundsAndRefusalUnlessSwitchedOff)
{
    TRecordingSink sink;
    TSounds on(&sink, true);
    for (const TZvukForm z : {zfNone, zfOk, zfErr, zfWarning, zfInfo}) {
        on.PlayZvuk(z);
    }
    on.PlayRefused();
    // zfNone is never forwarded, and PlayRefused reaches the sink as zfErr.
    EXPECT_EQ(sink.Played, (std::vector<TZvukForm>{zfOk, zfErr, zfWarning, zfInfo, zfErr}));

    TRecordingSink silent;
    // With the switch off, neither PlayZvuk nor PlayRefused reaches the sink.
    TSounds off(&silent, false);
    off.PlayZvuk(zfOk);
    off.PlayRefused();
    EXPECT_TRUE(silent.Played.empty());

    TSounds nowhere(nullptr, true);
    // A null sink must be tolerated; the test passes if this call returns.
    nowhere.PlayZvuk(zfOk);
}

// The frequency of a stretch of samples from its zero crossings.
double Frequency(const std::vector<float>& aSamples, std::size_t aFrom, std::size_t aCount, int aRate)
{
    int crossings = 0;
    for (std::size_t i = aFrom + 1; i < aFrom + aCount; ++i) {
        // A sign change between neighbouring samples counts as one crossing; a tone of f Hz
        // crosses zero about 2f times a second.
        if ((aSamples[i - 1] < 0) != (aSamples[i] < 0)) {
            ++crossings;
        }
    }
    // Example: 1764 samples at 22050 Hz with 70 crossings give 70 × 22050 / 2 / 1764 = 437.5 Hz.
    return crossings * aRate / 2.0 / double(aCount);
}

TEST(ZvukTones, ShortDistinctAndClickFree)
{
    const int rate = 22050;
    std::vector<std::vector<float>> all;
    for (const TZvukForm z : {zfOk, zfErr, zfWarning, zfInfo}) {
        const std::vector<float> s = ZvukTones::Samples(z, rate);
        ASSERT_FALSE(s.empty()) << z;
        // The limit is 22050 × 6 / 10 = 13230 samples, that is 0.6 s.
        EXPECT_LE(s.size(), std::size_t(rate * 6 / 10)) << z; // never holds the operator up
        float peak = 0;
        for (const float v : s) {
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 1.0f) << z;
        EXPECT_GT(peak, 0.2f) << z; // audible on a noisy floor
        // Fades in and out: no step from or to silence.
        EXPECT_LT(std::abs(s.front()), 0.01f) << z;
        EXPECT_LT(std::abs(s.back()), 0.01f) << z;
        for (const auto& other : all) {
            // Each sound is compared with all sounds rendered before it, so no two of the four may
            // be identical.
            EXPECT_NE(s, other) << z;
        }
        all.push_back(s);
    }
    // Ok rises; the error sound is a low one, below every other sound's pitch.
    const std::vector<float>& ok = all[0];
    // 22050 × 80 / 1000 = 1764 samples, an 80 ms window.
    const std::size_t note = std::size_t(rate) * 80 / 1000;
    // The first and last 80 ms of the ok sound are compared, so its pitch must end higher than it
    // starts.
    EXPECT_LT(Frequency(ok, 0, note, rate), Frequency(ok, ok.size() - note, note, rate));
    const double error = Frequency(all[1], 0, note, rate);
    EXPECT_LT(error, 400);
    // Indexes 0, 2 and 3 are ok, warning and info in loop order; each must start above twice the
    // error pitch, so an error tone at 350 Hz would need the others above 700 Hz.
    for (const std::size_t i : {0u, 2u, 3u}) {
        EXPECT_GT(Frequency(all[i], 0, note, rate), 2 * error);
    }
    EXPECT_TRUE(ZvukTones::Samples(zfNone, rate).empty());
    // zfNone and a zero sample rate both give no samples.
    EXPECT_TRUE(ZvukTones::Samples(zfOk, 0).empty());
}

} // namespace
