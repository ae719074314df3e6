#pragma once

#include "form/TFormTypes.h"

#include <vector>

// The terminal's sounds, made by the program itself (no sound files to ship):
// short tones that an operator tells apart on a noisy floor without looking.
// Ok rises, Error is a low double buzz, Warning three quick beeps, Info one
// soft high beep. Every note fades in and out so that the speaker does not
// click.
namespace ZvukTones {

// Mono samples in -1..1 at the given rate; empty for zfNone and for a rate
// below 1000 Hz.
std::vector<float> Samples(TZvukForm aZvuk, int aSampleRate);

} // namespace ZvukTones
