#pragma once

#include "form/TFormTypes.h"

// Where the terminal's sounds go: the audio output (TAudioSoundSink), or a
// recorder in tests.
class TSoundSink
{
public:
    virtual ~TSoundSink() = default;
    // Plays one sound at once, cutting off the one still playing.
    virtual void Play(TZvukForm aZvuk) = 0;
};
