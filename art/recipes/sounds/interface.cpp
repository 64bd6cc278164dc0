// Buttons, popups and counters: short, round and tuned.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

const Recipe kMenuClick =
    OneShot("MenuClick", [] { return Marimba(Pitch("G5"), 0.12f) + Knock(Pitch("C5"), 0.05f) * 0.5f; });

const Recipe kPop = OneShot("Pop", [] {
    const Clip bubble = Tone(0.13f, Glide(Pitch("C4"), Pitch("G5"), 0.035f), {1, 0.1f}) * Strike(0.003f, 0.13f);
    return Reverb(bubble + Burst(1500, 0.012f, 1) * 0.2f, {.wet = 0.06f, .seconds = 0.25f});
});

const Recipe kBleep = OneShot("Bleep", [] { return Reverb(Phrase(Marimba, "G5 C6", 0.06f, 0.22f)); });

const Recipe kPopupOpen = OneShot("PopupOpen", [] {
    return Reverb((Swish(500, 2000, 0.2f, 2) * 0.3f).Add(Phrase(Marimba, "C5 E5 G5", 0.045f, 0.2f), 0.02f));
});

const Recipe kPopupClose = OneShot(
    "PopupClose", [] { return Reverb(Swish(1500, 400, 0.18f, 3) * 0.3f + Phrase(Marimba, "E5 C5 G4", 0.04f, 0.14f)); });

const Recipe kPopUpNew = OneShot(
    "pop_upNew", [] { return Reverb(Bubble(Pitch("G4"), 0.09f, 3).Add(Bell(Pitch("E6"), 0.35f), 0.045f, 0.5f)); });

const Recipe kWooshSponsor = OneShot("woosh_sponsor", [] {
    const Clip air = Noise(0.55f, Through({{0, 350}, {0.25f, 1800}, {0.55f, 800}}), 2, 4) * Swell(0.55f);
    return Reverb(Clip(air).Add(Phrase(Bell, "G5 C6 E6", 0.05f, 0.3f), 0.22f, 0.3f));
});

const Recipe kCameraShutter = OneShot("CameraShutter", [] {
    return (Knock(1400, 0.03f) + Burst(3000, 0.04f, 5))
        .Add(Swish(1800, 2600, 0.07f, 6), 0.015f, 0.2f)
        .Add(Knock(900, 0.06f) + Burst(2200, 0.07f, 7), 0.085f);
});

/// Coins tumbling for as long as the money counts up.
const Recipe kScoreCount = Loop(
    "ScoreCount", 0.56f, [](float seconds) { return Phrase(Clink, "C6 E6 G6 E6 D6 G6 A6 E6", seconds / 8, 0.08f); });

/// Despite its name it plays once for each count, which lasts 0.7 s.
const Recipe kScoreCounter = OneShot("score_counter_loop", [] {
    return Phrase(Marimba, "C5 D5 E5 G5 E5 G5 A5 C6 A5 C6 D6 E6", 0.055f, 0.06f) * Glide(0.7f, 1, 0.6f);
});

}  // namespace
}  // namespace art::sound
