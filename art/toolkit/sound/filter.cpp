/*
 * Runs a clip through one two-pole filter loop and keeps its low, band or high output; the public
 * functions differ only in sharpness and in which output they pick.
 */
#include "art/toolkit/sound/filter.h"

#include "engine/math/scalar.h"

namespace art::sound {
namespace {

constexpr float kTailSeconds = 0.04f;
// One over the square root of two, the sharpest setting that raises no bump at the cutoff.
constexpr float kFlatSharpness = 0.7071f;

struct Bands {
    float low, band, high;
};

/// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Clip Filter(const Clip& input, const Contour& frequency, float sharpness, float Bands::*wanted) {
    // Silence is appended so that the filter's ringing has room to die away instead of being cut
    // off.
    Clip clip = input.Resized(input.Seconds() + kTailSeconds);
    const float damping = 1 / sharpness;
    float bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // The frequency must stay below half the sample rate, 16000 Hz, where the tangent blows
        // up.
        const float gain = std::tan(engine::kPi * frequency(TimeOf(i)) / kSampleRate);
        // Solves for this sample's high output directly, since high, band and low depend on one
        // another within the same step.
        const float high = (clip.samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Scaling by the damping keeps the band's gain at 1 at its centre, whatever the sharpness.
        clip.samples[i] = Bands{low, band * damping, high}.*wanted;
    }
    return clip;
}

}  // namespace

Clip LowPass(const Clip& clip, const Contour& cutoff) {
    return Filter(clip, cutoff, kFlatSharpness, &Bands::low);
}

Clip HighPass(const Clip& clip, const Contour& cutoff) {
    return Filter(clip, cutoff, kFlatSharpness, &Bands::high);
}

Clip BandPass(const Clip& clip, const Contour& centre, float sharpness) {
    return Filter(clip, centre, sharpness, &Bands::band);
}

}  // namespace art::sound
