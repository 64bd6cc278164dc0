/*
 * Shapes everyday noises from tones, struck resonances and filtered noise, each multiplied by an
 * envelope that ends it. Scatter strews many such sounds over time, calling a Grain for each; the
 * grain makers below return closures that draw their variations from the Dice that Scatter passes
 * in.
 */
#include "art/toolkit/sound/foley.h"

#include "art/toolkit/sound/filter.h"
#include "art/toolkit/sound/instruments.h"
#include "art/toolkit/sound/notes.h"
#include "art/toolkit/sound/sources.h"

namespace art::sound {

Clip Bubble(float pitch, float seconds, float rise) {
    return Tone(seconds, Glide(pitch, pitch * rise, seconds)) * Strike(0.003f, seconds);
}

Clip Thud(float pitch, float seconds) {
    // Falls to its final pitch within the first quarter, then Glide holds it there.
    return Tone(seconds, Glide(pitch * 1.7f, pitch, seconds / 4), {1, 0.3f, 0.1f}) * Strike(0.003f, seconds);
}

Clip Knock(float pitch, float seconds) {
    return Ring(pitch, seconds, {{1, 1, 1}, {1.58f, 0.5f, 0.6f}, {2.44f, 0.35f, 0.4f}, {3.9f, 0.2f, 0.25f}}, 0.001f);
}

Clip Clink(float pitch, float seconds) {
    return Ring(pitch, seconds, {{1, 0.8f, 1}, {1.008f, 0.3f, 0.8f}, {2.32f, 0.35f, 0.4f}, {4.25f, 0.12f, 0.2f}},
                0.001f);
}

Clip Burst(float centre, float seconds, std::uint32_t seed) {
    return Noise(seconds, centre, 1.2f, seed) * Strike(0.0015f, seconds);
}

Clip Swish(float from, float to, float seconds, std::uint32_t seed) {
    return Noise(seconds, Glide(from, to, seconds), 1.8f, seed) * Swell(seconds);
}

Clip Voice(float seconds, const Contour& pitch, Vowel from, Vowel to, std::uint32_t seed) {
    // Buzz and breath are summed first, so both pass through the same two moving resonances and
    // sound like one mouth.
    const Clip throat = Tone(seconds, pitch, Saw(9)) + Noise(seconds, 900, 0.7f, seed) * 0.2f;
    const Clip mouth = BandPass(throat, Glide(from.first, to.first, seconds), 3) +
                       BandPass(throat, Glide(from.second, to.second, seconds), 5) * 0.7f;
    // Swell stays at zero past its end, so it also silences the tail that BandPass added.
    return mouth * Swell(seconds, 0.3f);
}

Clip Scatter(float seconds, int count, std::uint32_t seed, const Grain& grain) {
    Dice dice(seed);
    Clip clip;
    for (int i = 0; i < count; ++i) {
        // With 5 grains in 0.5 seconds the slots are 0.1 wide, and grain 2 starts between 0.2 and
        // 0.3. The last grain may ring on past `seconds`. Time, gain and grain draw from the same
        // dice in turn, so reordering them changes the sound for a given seed.
        const float time = (i + dice.Between(0, 1)) * seconds / count;
        const float gain = dice.Between(0.35f, 1);
        clip.Add(grain(dice), time, gain);
    }
    return clip;
}

Grain Bubbles(float low, float high, float life) {
    return [=](Dice& dice) {
        const float pitch = dice.Pitch(low, high);
        const float seconds = life * dice.Between(0.7f, 1.3f);
        // Higher bubbles are quieter: four times the lowest pitch gets half the gain.
        return Bubble(pitch, seconds, dice.Between(1.3f, 2)) * std::sqrt(low / pitch);
    };
}

Grain Crumbs(float low, float high) {
    return [=](Dice& dice) { return Knock(dice.Pitch(low, high), 0.014f); };
}

Grain Twinkles(int lowStep, int highStep) {
    // The cast drops the fraction, so one is added to let `highStep` itself come up: steps 0 to 4
    // draw from 0 to 5.
    return [=](Dice& dice) { return Bell(Pentatonic(static_cast<int>(dice.Between(lowStep, highStep + 1))), 0.35f); };
}

}  // namespace art::sound
