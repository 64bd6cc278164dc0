// The blender: one motor that starts, runs and stops, purring on C.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr float kMotorPitch = 131;        ///< Hertz; whole, so that the loop of one second closes.
constexpr float kSpinUpSeconds = 0.309f;  ///< The station starts the loop this long after the spin-up.

// The motor: a hum rich in odd harmonics that throbs a little, and the whine of its blades.
const std::vector<float> kHumHarmonics = {0.6f, 0.7f, 0.45f, 0.4f, 0.15f, 0.22f, 0.04f, 0.12f};
constexpr float kThrobQuiet = 0.8f, kThrobRate = 14;  ///< Throbs in a second.
constexpr float kWhinePitch = 1300, kWhineSharpness = 1.2f, kWhineLevel = 0.45f;
constexpr float kKnockSeconds = 0.04f;  ///< Of the switch.

/// `speed` is 1 when the motor runs freely.
Clip Motor(float seconds, const Contour& speed) {
    const auto pitch = [&](float hertz) { return [=](float time) { return hertz * speed(time); }; };
    const Clip hum = Tone(seconds, pitch(kMotorPitch), kHumHarmonics);
    return hum * Sway(kThrobQuiet, 1, 1.0f / kThrobRate) +
           Noise(seconds, pitch(kWhinePitch), kWhineSharpness, 1) * kWhineLevel;
}

const Recipe kBlendStart("BlendStart", [](const Output& out) {
    constexpr float kSeconds = 0.35f, kFullSpeedAt = 0.28f, kFirstSpeed = 0.1f;
    constexpr float kFirstLevel = 0.2f, kFullLevelAt = 0.2f, kSwitchPitch = 700;
    const Contour speeding = Through({{-0.2f, kFirstSpeed}, {kFullSpeedAt, 1}});
    const Clip motor = Motor(kSeconds, speeding) * Through({{0, kFirstLevel}, {kFullLevelAt, 1}});
    SaveLeadIn(out, "BlendStart", motor + Knock(kSwitchPitch, kKnockSeconds), kSpinUpSeconds);
});

/// The motor wavers a little in its load, and the contents bubble.
const Recipe kBlending = Loop("Blending", 1, [](float seconds) {
    constexpr float kSlowest = 0.992f, kFastest = 1.008f;  ///< Of the free speed.
    constexpr int kBubbles = 30;
    constexpr float kBubbleLow = 300, kBubbleHigh = 1000, kBubbleLife = 0.05f, kBubbleLevel = 0.6f;
    return Motor(seconds, Sway(kSlowest, kFastest, seconds / 3)) +
           Scatter(seconds, kBubbles, 2, Bubbles(kBubbleLow, kBubbleHigh, kBubbleLife)) * kBubbleLevel;
});

/// The motor winds down to a quarter of its speed, and the switch clicks off.
const Recipe kBlendEnd = OneShot("BlendEnd", [] {
    constexpr float kSeconds = 0.7f, kLastSpeed = 0.25f, kSwitchPitch = 550, kSwitchLevel = 0.6f;
    return Motor(kSeconds, Glide(1, kLastSpeed, kSeconds)) * Through({{0, 1}, {kSeconds, 0}}) +
           Knock(kSwitchPitch, kKnockSeconds) * kSwitchLevel;
});

/// Cut pieces tumble into the jar, and the glass rings.
const Recipe kFallIntoBlender = OneShot("FallIntoBlender", [] {
    constexpr float kSeconds = 0.42f;
    constexpr int kPieces = 8;
    constexpr float kPieceLow = 160, kPieceHigh = 300, kPieceSeconds = 0.1f;
    constexpr float kTap = 2.5f, kTapSeconds = 0.06f, kTapLevel = 0.4f;  ///< The tap's pitch against the piece's.
    constexpr float kLanding = 150, kLandingSeconds = 0.12f, kGlassSeconds = 0.3f, kGlassLevel = 0.2f;
    constexpr float kLastLevel = 0.45f, kSettleSeconds = 0.5f;
    const Clip pieces = Scatter(kSeconds, kPieces, 3, [](Dice& dice) {
        const float pitch = dice.Pitch(kPieceLow, kPieceHigh);
        return Thud(pitch, kPieceSeconds) + Knock(pitch * kTap, kTapSeconds) * kTapLevel;
    });
    const Clip landed = pieces + Thud(kLanding, kLandingSeconds) + Clink(Pitch("E5"), kGlassSeconds) * kGlassLevel;
    return Reverb(landed * Glide(1, kLastLevel, kSettleSeconds));
});

}  // namespace
}  // namespace art::sound
