/*
 * Builds each sound as a short list of notes and renders them one after another into one mono
 * float buffer. Samples picks the note list for the form, and AddNote appends each note's samples
 * at the given rate. A note with Hz 0 only lengthens the buffer with zeros, which makes the gaps
 * between beeps.
 */
#include "devices/ZvukTones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZvukTones {

namespace {

struct TNote
{
    double Hz;   // 0: silence
    int Ms;      // length
    double Buzz; // share of the third harmonic: a rougher, more urgent tone
    double Loudness;
};

constexpr int FadeMs = 6;

void AddNote(std::vector<float>& aOut, const TNote& aNote, int aRate)
{
    // The sample counts are worked in long long so that rate times length cannot overflow int. At
    // 44100 Hz a 90 ms note gives 3969 samples and the 6 ms fade gives 264.
    const auto n = static_cast<std::size_t>(static_cast<long long>(aRate) * aNote.Ms / 1000);
    const auto fade = static_cast<std::size_t>(static_cast<long long>(aRate) * FadeMs / 1000);
    const std::size_t start = aOut.size();
    aOut.resize(start + n, 0.0f);
    if (aNote.Hz <= 0) {
        return;
    }
    const double step = 2 * std::numbers::pi * aNote.Hz / aRate;
    // Dividing by 1 + Buzz keeps the peak of the two summed sines at or below Loudness, so the
    // loudness values used here stay within -1..1.
    const double scale = aNote.Loudness / (1 + aNote.Buzz);
    for (std::size_t i = 0; i < n; ++i) {
        double envelope = 1;
        if (fade > 0) {
            // The envelope ramps linearly over the first and the last fade samples. n - 1 - i
            // cannot go below zero because i < n.
            envelope = std::min({1.0, double(i) / fade, double(n - 1 - i) / fade});
        }
        const double phase = step * double(i);
        const double v = std::sin(phase) + aNote.Buzz * std::sin(3 * phase);
        aOut[start + i] = static_cast<float>(scale * envelope * v);
    }
}

} // namespace

std::vector<float> Samples(TZvukForm aZvuk, int aSampleRate)
{
    std::vector<TNote> notes;
    switch (aZvuk) {
    case zfOk:
        notes = {{880, 90, 0, 0.5}, {0, 30, 0, 0}, {1320, 140, 0, 0.5}};
        break;
    case zfErr:
        notes = {{220, 180, 0.6, 0.7}, {0, 70, 0, 0}, {220, 180, 0.6, 0.7}};
        break;
    case zfWarning:
        notes = {{660, 80, 0.2, 0.55}, {0, 60, 0, 0}, {660, 80, 0.2, 0.55}, {0, 60, 0, 0}, {660, 80, 0.2, 0.55}};
        break;
    case zfInfo:
        notes = {{1046, 120, 0, 0.35}};
        break;
    default:
        return {};
    }
    std::vector<float> out;
    // The rate check comes after the switch, so an unknown form returns empty whatever the rate.
    if (aSampleRate < 1000) {
        return out;
    }
    for (const TNote& note : notes) {
        AddNote(out, note, aSampleRate);
    }
    return out;
}

} // namespace ZvukTones
