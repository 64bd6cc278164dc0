// The blender: one motor that starts, runs and stops, purring on C.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr float kMotorPitch = 131;        ///< Hertz; whole, so that the loop of one second closes.
constexpr float kSpinUpSeconds = 0.309f;  ///< The station starts the loop this long after the spin-up.

/// `speed` is 1 when the motor runs freely.
Clip Motor(float seconds, const Contour& speed) {
    const auto pitch = [&](float hertz) { return [=](float time) { return hertz * speed(time); }; };
    const Clip hum = Tone(seconds, pitch(kMotorPitch), {0.6f, 0.7f, 0.45f, 0.4f, 0.15f, 0.22f, 0.04f, 0.12f});
    return hum * Sway(0.8f, 1, 1.0f / 14) + Noise(seconds, pitch(1300), 1.2f, 1) * 0.45f;
}

const Recipe kBlendStart("BlendStart", [](const Output& out) {
    const Clip motor = Motor(0.35f, Through({{-0.2f, 0.1f}, {0.28f, 1}})) * Through({{0, 0.2f}, {0.2f, 1}});
    SaveLeadIn(out, "BlendStart", motor + Knock(700, 0.04f), kSpinUpSeconds);
});

const Recipe kBlending = Loop("Blending", 1, [](float seconds) {
    return Motor(seconds, Sway(0.992f, 1.008f, seconds / 3)) +
           Scatter(seconds, 30, 2, Bubbles(300, 1000, 0.05f)) * 0.6f;
});

const Recipe kBlendEnd = OneShot("BlendEnd", [] {
    return Motor(0.7f, Glide(1, 0.25f, 0.7f)) * Through({{0, 1}, {0.7f, 0}}) + Knock(550, 0.04f) * 0.6f;
});

const Recipe kFallIntoBlender = OneShot("FallIntoBlender", [] {
    const Clip pieces = Scatter(0.42f, 8, 3, [](Dice& dice) {
        const float pitch = dice.Pitch(160, 300);
        return Thud(pitch, 0.1f) + Knock(pitch * 2.5f, 0.06f) * 0.4f;
    });
    return Reverb((pieces + Thud(150, 0.12f) + Clink(Pitch("E5"), 0.3f) * 0.2f) * Glide(1, 0.45f, 0.5f));
});

}  // namespace
}  // namespace art::sound
