#pragma once

#include <cstdint>
#include <vector>

#include "art/toolkit/sound/clip.h"

namespace art::sound {

/// An oscillator, given the strength of each harmonic from the fundamental up.
Clip Tone(float seconds, const Contour& pitch, const std::vector<float>& harmonics = {1});

/// The first harmonics of a sawtooth, for `Tone`.
std::vector<float> Saw(int count);

/// A band of noise, about as strong as a unit tone wherever the band lies.
Clip Noise(float seconds, const Contour& centre, float sharpness, std::uint32_t seed);

/// One way in which a struck thing rings.
struct Mode {
    float ratio;  ///< Of the pitch.
    float gain;
    float life;  ///< Share of the whole length that it takes to die away.
};

/// A struck thing. Modes too high to be gentle are left out.
Clip Ring(float pitch, float seconds, const std::vector<Mode>& modes, float attack = 0.002f);

}  // namespace art::sound
