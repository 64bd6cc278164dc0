#pragma once

#include "art/toolkit/sound/clip.h"

namespace art::sound {

struct Room {
    float wet = 0.15f;     ///< Strength of the reflections against the dry sound.
    float seconds = 0.5f;  ///< Until they have fallen by 60 dB.
    float size = 1;        ///< Scales the echo times; two slightly different sizes make a stereo pair.
};

/// The clip as heard in a room, longer by the room's tail.
Clip Reverb(const Clip& dry, const Room& room = {});

}  // namespace art::sound
