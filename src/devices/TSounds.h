#pragma once

#include "form/TFormTypes.h"

class TSoundSink;

// The terminal's sounds as the operator hears them: the sound a form asks
// for when it is shown, and the error sound when a scan is refused. With the
// setting Zvuk=0 the terminal stays silent.
class TSounds
{
public:
    // aSink may be null (no output at all); it outlives this object.
    TSounds(TSoundSink* aSink, bool aZvuk) : FSink(aSink), FZvuk(aZvuk) {}

    // The form's own sound (zfNone plays nothing).
    void PlayZvuk(TZvukForm aZvuk);
    // The code was read but not taken.
    void PlayRefused() { PlayZvuk(zfErr); }

private:
    TSoundSink* FSink;
    bool FZvuk;
};
