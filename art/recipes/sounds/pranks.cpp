// A prank comes off.

#include <cmath>

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr float kSag = 0.97f;       ///< Of the note, by the note's end.
constexpr float kVibratoRate = 38;  ///< Radians a second.
constexpr int kBrassHarmonics = 12;
constexpr float kShut = 350, kOpen = 1500, kClosing = 450;  ///< Hertz that the mute lets through.
constexpr float kOpenAt = 0.12f, kAttack = 0.04f, kHeldLevel = 0.8f;

/// One note of a muted trombone, which sags as the mute closes.
Clip Wah(std::string_view note, float seconds, float vibrato) {
    const Contour sag = Glide(Pitch(note), Pitch(note) * kSag, seconds);
    const Contour pitch = [=](float time) { return sag(time) * (1 + vibrato * std::sin(kVibratoRate * time)); };
    const Contour mute = Through({{0, kShut}, {kOpenAt, kOpen}, {seconds, kClosing}});
    const Contour blown = Through({{0, 0}, {kAttack, 1}, {seconds * 0.7f, kHeldLevel}, {seconds, 0}});
    return LowPass(Tone(seconds, pitch, Saw(kBrassHarmonics)) * blown, mute);
}

/// Down the scale to a long, wobbling last note: the prank has worked.
const Recipe kWomp = OneShot("Womp", [] {
    constexpr float kNote = 0.33f, kBeat = 0.36f, kLastNote = 0.95f, kLastVibrato = 0.02f;
    return Wah("D4", kNote, 0)
        .Add(Wah("C4", kNote, 0), kBeat)
        .Add(Wah("B3", kNote, 0), 2 * kBeat)
        .Add(Wah("A3", kLastNote, kLastVibrato), 3 * kBeat);
});

}  // namespace
}  // namespace art::sound
