// Brushes, creams and a kiss.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

// Dabs of a powder brush: its bristles brush down in pitch, each dab thumps softly, and a glint follows the last.
constexpr float kBristleFall = 0.6f;  ///< The pitch of the bristles sinks to this share.
constexpr float kBristleSharpness = 1;
constexpr float kBristleCrest = 0.2f;  ///< A dab is loudest early.
constexpr float kDabPitch = 350, kDabSeconds = 0.07f, kDabLevel = 0.5f;
constexpr float kLighterDab = 0.75f;  ///< Every other dab.
constexpr float kGlintSeconds = 0.35f, kGlintLevel = 0.22f;
constexpr float kGlintBefore = 0.6f;  ///< Dabs before the end.

/// `dabs`, `gap` seconds apart; `pitch` in hertz.
Clip Powder(int dabs, float gap, float pitch, std::string_view glint) {
    Clip clip;
    for (int i = 0; i < dabs; ++i) {
        const Clip bristles = Noise(gap, Glide(pitch, pitch * kBristleFall, gap), kBristleSharpness, dabs * 10 + i) *
                              Swell(gap, kBristleCrest);
        clip.Add(bristles + Burst(kDabPitch, kDabSeconds, i) * kDabLevel, gap * i, i % 2 == 0 ? 1 : kLighterDab);
    }
    return clip.Add(Bell(Pitch(glint), kGlintSeconds), gap * (dabs - kGlintBefore), kGlintLevel);
}

/// Three, drawn at random for each pass of the blush brush.
const Recipe kPowders[] = {
    OneShot("PowderApply1", [] { return Powder(2, 0.17f, 2200, "E6"); }),
    OneShot("PowderApply2", [] { return Powder(3, 0.12f, 2600, "G6"); }),
    OneShot("PowderApply3", [] { return Powder(1, 0.32f, 1900, "C6"); }),
};

// One stroke of something creamy: a soft drag with a little tack.
constexpr float kTacksPerSecond = 60;
constexpr float kTackRange = 2.5f, kTackLife = 0.018f, kTackLevel = 0.7f;
constexpr float kSmearSharpness = 4;

/// From one pitch to another, in hertz.
Clip Smear(float from, float to, float seconds, std::uint32_t seed) {
    const Clip tack = Scatter(seconds, static_cast<int>(seconds * kTacksPerSecond), seed,
                              Bubbles(from, from * kTackRange, kTackLife));
    return (Noise(seconds, Glide(from, to, seconds), kSmearSharpness, seed) + tack * kTackLevel) * Swell(seconds);
}

constexpr float kBackStrokeLevel = 0.85f;

/// There and back.
const Recipe kLipstickApply = OneShot("LipstickApply", [] {
    constexpr float kStroke = 0.28f, kBackAt = 0.25f;
    return Smear(750, 1400, kStroke, 1).Add(Smear(1300, 800, kStroke, 2), kBackAt, kBackStrokeLevel);
});

/// A cool dollop, spread.
const Recipe kApplyMask = OneShot("ApplyMakeUpMask", [] {
    constexpr float kStroke = 0.42f, kBackAt = 0.36f;
    constexpr float kDollopPitch = 230, kDollopSeconds = 0.13f, kDollopLevel = 0.9f;
    const Clip spread = Smear(380, 850, kStroke, 3) + Bubble(kDollopPitch, kDollopSeconds) * kDollopLevel;
    return Clip(spread).Add(Smear(750, 420, kStroke, 4), kBackAt, kBackStrokeLevel);
});

/// A soft brush over the lids, and a shimmer.
const Recipe kApplyEyeShadow = OneShot("ApplyMakeUpNotMask", [] {
    constexpr float kStroke = 0.24f, kBackAt = 0.22f, kBackLevel = 0.8f;
    constexpr float kShimmerAt = 0.3f, kShimmerStep = 0.08f, kShimmerRing = 0.3f, kShimmerLevel = 0.25f;
    Clip clip = Swish(1500, 2800, kStroke, 5).Add(Swish(2600, 1600, kStroke, 6), kBackAt, kBackLevel);
    return clip.Add(Phrase(Bell, "D6 G6", kShimmerStep, kShimmerRing), kShimmerAt, kShimmerLevel);
});

/// Strokes of the swab or the pad, for as long as the player paints.
const Recipe kLipstickLoop = Loop("EndLevelLipstick", 1.2f, [](float seconds) {
    constexpr float kOverlap = 1.5f;  ///< Each stroke lasts this many of its turns, so that they blend.
    const float stroke = seconds / 2;
    return Smear(620, 1100, stroke * kOverlap, 7).Add(Smear(1050, 600, stroke * kOverlap, 8), stroke);
});

/// One sweep there and back. The brush picks a new pitch for each turn of the loop.
const Recipe kBlushLoop = Loop("EndLevelBlush", 0.6f, [](float seconds) {
    constexpr float kLow = 1400, kHigh = 2400, kSharpness = 1, kQuietest = 0.2f;
    return Noise(seconds, Sway(kLow, kHigh, seconds), kSharpness, 9) * Sway(kQuietest, 1, seconds / 2);
});

/// Lips pressed and parted with a smack, a happy "mwah", and a twinkle.
const Recipe kKiss = OneShot("Kiss", [] {
    constexpr float kPress = 0.11f, kPressSharpness = 9, kPressCrest = 0.8f;
    constexpr float kFlutterLow = 0.15f, kFlutterHigh = 0.6f, kFlutter = 0.009f;  ///< Seconds of a flutter.
    constexpr float kSmackAt = 0.095f, kSmackPitch = 1100, kSmackSeconds = 0.045f, kSmackRise = 2.2f;
    constexpr float kLipsPitch = 2200, kLipsSeconds = 0.025f, kLipsLevel = 0.7f;
    constexpr float kVoiceAt = 0.11f, kVoiceSeconds = 0.18f, kVoiceLevel = 0.4f;
    constexpr float kTwinkleAt = 0.2f, kTwinkleSeconds = 0.35f, kTwinkleLevel = 0.12f;
    Clip clip = Noise(kPress, Glide(1300, 2800, kPress), kPressSharpness, 10) * Swell(kPress, kPressCrest) *
                Sway(kFlutterLow, kFlutterHigh, kFlutter);
    clip.Add(Bubble(kSmackPitch, kSmackSeconds, kSmackRise) + Burst(kLipsPitch, kLipsSeconds, 11) * kLipsLevel,
             kSmackAt);
    clip.Add(Voice(kVoiceSeconds, Glide(Pitch("A4"), Pitch("E4"), kVoiceSeconds), kOo, kAh, 12), kVoiceAt, kVoiceLevel);
    return Reverb(clip.Add(Bell(Pitch("G6"), kTwinkleSeconds), kTwinkleAt, kTwinkleLevel));
});

}  // namespace
}  // namespace art::sound
