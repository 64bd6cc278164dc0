/*
 * Synthesises the raw material of sounds: harmonic tones, bands of noise and struck, ringing
 * bodies. Tone and Ring both rotate complex numbers and keep the imaginary part, which is a sine,
 * while Noise filters random samples.
 */
#include "art/toolkit/sound/sources.h"

#include <complex>
#include <numbers>

#include "art/toolkit/sound/dice.h"
#include "art/toolkit/sound/filter.h"
#include "engine/math/scalar.h"

namespace art::sound {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;  ///< In one sample.
constexpr float kHighestMode = 7500;                                     ///< Hertz.
constexpr double kDecayPerLife = 5.5;                                    ///< Natural logarithm; about 48 dB.

}  // namespace

Clip Tone(float seconds, const Contour& pitch, const std::vector<float>& harmonics) {
    Clip clip(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // Powers of this number are the harmonics: the n-th has n times the phase, so one `polar`
        // call a sample serves them all.
        const std::complex<double> fundamental = std::polar(1.0, phase);
        std::complex<double> harmonic = 1;
        for (const float strength : harmonics) {
            harmonic *= fundamental;
            clip.samples[i] += strength * static_cast<float>(harmonic.imag());
        }
        // Summing the phase, rather than multiplying pitch by time, keeps the wave unbroken while
        // the pitch glides.
        phase += kRadiansPerHertz * pitch(TimeOf(i));
    }
    return clip;
}

std::vector<float> Saw(int count) {
    std::vector<float> harmonics;
    for (int i = 1; i <= count; ++i) harmonics.push_back(1.0f / static_cast<float>(i));
    return harmonics;
}

Clip Noise(float seconds, const Contour& centre, float sharpness, std::uint32_t seed) {
    Dice dice(seed);
    Clip white(seconds);
    // A band widens with its centre and lets more noise through, so the input shrinks by the
    // square root: four times the centre halves it. The centre must stay above zero.
    for (std::size_t i = 0; i < white.samples.size(); ++i)
        white.samples[i] = dice.Between(-0.5f, 0.5f) * std::sqrt(kSampleRate * sharpness / centre(TimeOf(i)));

    // One filter alone leaves a skirt of hiss far above the band.
    return BandPass(BandPass(white, centre, sharpness), centre, 0.6f);
}

Clip Ring(float pitch, float seconds, const std::vector<Mode>& modes, float attack) {
    Clip clip(seconds);
    for (const Mode& mode : modes) {
        // With a pitch of 3000, a ratio of 2 rings at 6000 Hz, but 2.6 would be 7800 and is
        // skipped.
        if (pitch * mode.ratio > kHighestMode) continue;
        // The factor for one sample. After seconds * life the mode is down to exp(-5.5), about
        // 0.004 of its gain.
        const double decay = std::exp(-kDecayPerLife / (seconds * mode.life * kSampleRate));
        const std::complex<double> turn = std::polar(decay, kRadiansPerHertz * pitch * mode.ratio);
        // Starts as a real number, so the first sample is zero and the mode enters without a
        // click.
        std::complex<double> state = mode.gain;
        for (float& sample : clip.samples) {
            sample += static_cast<float>(state.imag());
            state *= turn;
        }
    }
    // Modes with a long life are still sounding at the end, so the last 30 percent fades to zero.
    return clip * Through({{0, 0}, {attack, 1}, {seconds * 0.7f, 1}, {seconds, 0}});
}

}  // namespace art::sound
