/*
 * Mixes, folds, cuts and scales clips sample by sample; apart from Add, which changes its clip in
 * place, the operations hand back a new one.
 */
#include "art/toolkit/sound/clip.h"

#include <algorithm>
#include <cmath>

namespace art::sound {

float Clip::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Clip& Clip::Add(const Clip& other, float time, float gain) {
    const std::size_t start = SampleCount(time);
    // Never shrinks: a short clip mixed in early leaves the later samples alone, and any gap
    // before a late one is silence.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Clip Clip::Wrapped(float seconds) const {
    Clip loop(seconds);
    // Folding to one second sums what lay at 0.2, 1.2 and 2.2 seconds. The length must come to at
    // least one sample.
    for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
    return loop;
}

Clip Clip::Resized(float seconds) const {
    Clip resized = *this;
    resized.samples.resize(SampleCount(seconds));
    return resized;
}

Clip operator+(Clip first, const Clip& second) {
    first.Add(second);
    return first;
}

Clip operator*(Clip clip, const Contour& gain) {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] *= gain(TimeOf(i));
    return clip;
}

}  // namespace art::sound
