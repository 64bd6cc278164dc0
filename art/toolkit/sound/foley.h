#pragma once

#include <cstdint>
#include <functional>

#include "art/toolkit/sound/clip.h"
#include "art/toolkit/sound/dice.h"

namespace art::sound {

/// A bubble reaching the surface: its pitch climbs by the factor `rise` as it dies.
Clip Bubble(float pitch, float seconds, float rise = 1.8f);

/// Something soft and heavy landing.
Clip Thud(float pitch, float seconds);

/// A knock on wood or plastic.
Clip Knock(float pitch, float seconds);

/// A tap on glass or china.
Clip Clink(float pitch, float seconds);

/// A burst of noise: a click when short, a splash when long.
Clip Burst(float centre, float seconds, std::uint32_t seed);

/// Air or bristles moving, the band sliding from one frequency to another.
Clip Swish(float from, float to, float seconds, std::uint32_t seed);

/// The two lowest resonances of a mouth, in hertz.
struct Vowel {
    float first, second;
};
inline constexpr Vowel kOo{340, 820}, kOh{500, 950}, kAh{780, 1250}, kEh{540, 1850};

/// A breathy voice moving from one vowel to another.
Clip Voice(float seconds, const Contour& pitch, Vowel from, Vowel to, std::uint32_t seed);

/// Makes one grain of a texture, a little different at each call.
using Grain = std::function<Clip(Dice&)>;

/// Grains of uneven strength, one somewhere in each of `count` equal slots, so that they neither clump nor tick.
Clip Scatter(float seconds, int count, std::uint32_t seed, const Grain& grain);

/// Bubbles with pitches between `low` and `high`, each ringing for about `life` seconds.
Grain Bubbles(float low, float high, float life);

/// Tiny dry clicks with pitches between `low` and `high`.
Grain Crumbs(float low, float high);

/// Little bells on the pentatonic steps from `lowStep` to `highStep`.
Grain Twinkles(int lowStep, int highStep);

}  // namespace art::sound
