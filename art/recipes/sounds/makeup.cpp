// Brushes, creams and a kiss.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

/// Dabs of a powder brush, `gap` seconds apart, leaving a glint.
Clip Powder(int dabs, float gap, float pitch, std::string_view glint) {
    Clip clip;
    for (int i = 0; i < dabs; ++i) {
        const Clip bristles = Noise(gap, Glide(pitch, pitch * 0.6f, gap), 1, dabs * 10 + i) * Swell(gap, 0.2f);
        clip.Add(bristles + Burst(350, 0.07f, i) * 0.5f, gap * i, i % 2 == 0 ? 1 : 0.75f);
    }
    return clip.Add(Bell(Pitch(glint), 0.35f), gap * (dabs - 0.6f), 0.22f);
}

const Recipe kPowders[] = {
    OneShot("PowderApply1", [] { return Powder(2, 0.17f, 2200, "E6"); }),
    OneShot("PowderApply2", [] { return Powder(3, 0.12f, 2600, "G6"); }),
    OneShot("PowderApply3", [] { return Powder(1, 0.32f, 1900, "C6"); }),
};

/// One stroke of something creamy.
Clip Smear(float from, float to, float seconds, std::uint32_t seed) {
    const Clip tack = Scatter(seconds, static_cast<int>(seconds * 60), seed, Bubbles(from, from * 2.5f, 0.018f));
    return (Noise(seconds, Glide(from, to, seconds), 4, seed) + tack * 0.7f) * Swell(seconds);
}

const Recipe kLipstickApply =
    OneShot("LipstickApply", [] { return Smear(750, 1400, 0.28f, 1).Add(Smear(1300, 800, 0.28f, 2), 0.25f, 0.85f); });

const Recipe kApplyMask = OneShot("ApplyMakeUpMask", [] {
    return (Smear(380, 850, 0.42f, 3) + Bubble(230, 0.13f) * 0.9f).Add(Smear(750, 420, 0.42f, 4), 0.36f, 0.85f);
});

const Recipe kApplyEyeShadow = OneShot("ApplyMakeUpNotMask", [] {
    Clip clip = Swish(1500, 2800, 0.24f, 5).Add(Swish(2600, 1600, 0.24f, 6), 0.22f, 0.8f);
    return clip.Add(Phrase(Bell, "D6 G6", 0.08f, 0.3f), 0.3f, 0.25f);
});

const Recipe kLipstickLoop = Loop("EndLevelLipstick", 1.2f, [](float seconds) {
    const float stroke = seconds / 2;
    return Smear(620, 1100, stroke * 1.5f, 7).Add(Smear(1050, 600, stroke * 1.5f, 8), stroke);
});

/// One sweep there and back. The brush picks a new pitch for each turn of the loop.
const Recipe kBlushLoop = Loop("EndLevelBlush", 0.6f, [](float seconds) {
    return Noise(seconds, Sway(1400, 2400, seconds), 1, 9) * Sway(0.2f, 1, seconds / 2);
});

const Recipe kKiss = OneShot("Kiss", [] {
    Clip clip = Noise(0.11f, Glide(1300, 2800, 0.11f), 9, 10) * Swell(0.11f, 0.8f) * Sway(0.15f, 0.6f, 0.009f);
    clip.Add(Bubble(1100, 0.045f, 2.2f) + Burst(2200, 0.025f, 11) * 0.7f, 0.095f);
    clip.Add(Voice(0.18f, Glide(Pitch("A4"), Pitch("E4"), 0.18f), kOo, kAh, 12), 0.11f, 0.4f);
    return Reverb(clip.Add(Bell(Pitch("G6"), 0.35f), 0.2f, 0.12f));
});

}  // namespace
}  // namespace art::sound
