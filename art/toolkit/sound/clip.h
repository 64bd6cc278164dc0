#pragma once

#include <cstddef>
#include <vector>

#include "art/toolkit/sound/contour.h"

namespace art::sound {

inline constexpr int kSampleRate = 32000;

constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}
constexpr float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// One channel of sound.
struct Clip {
    Clip() = default;
    explicit Clip(float seconds) : samples(SampleCount(seconds)) {}

    float Seconds() const { return TimeOf(samples.size()); }
    float Peak() const;

    /// Mixes another clip in from `time` on, growing to hold it.
    Clip& Add(const Clip& other, float time = 0, float gain = 1);

    /// Folds whatever rings on past `seconds` back over the start, as earlier turns of a loop would have left it.
    /// Since mixing, filters and reverb all keep their tails, the result has no seam.
    Clip Wrapped(float seconds) const;

    /// Cut or padded to a length.
    Clip Resized(float seconds) const;

    std::vector<float> samples;
};

Clip operator+(Clip first, const Clip& second);
Clip operator*(Clip clip, const Contour& gain);

}  // namespace art::sound
