/*
 * Plays a sound through the sink unless muted, sink-less or zfNone.
 */
#include "devices/TSounds.h"

#include "devices/TSoundSink.h"

void TSounds::PlayZvuk(TZvukForm aZvuk)
{
    if (FSink && FZvuk && aZvuk != zfNone) {
        FSink->Play(aZvuk);
    }
}
