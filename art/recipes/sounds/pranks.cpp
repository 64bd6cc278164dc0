// A prank comes off.

#include <cmath>

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

/// One note of a muted trombone, which sags as the mute closes.
Clip Wah(std::string_view note, float seconds, float vibrato) {
    const Contour sag = Glide(Pitch(note), Pitch(note) * 0.97f, seconds);
    const Contour pitch = [=](float time) { return sag(time) * (1 + vibrato * std::sin(38 * time)); };
    const Contour mute = Through({{0, 350}, {0.12f, 1500}, {seconds, 450}});
    return LowPass(Tone(seconds, pitch, Saw(12)) * Through({{0, 0}, {0.04f, 1}, {seconds * 0.7f, 0.8f}, {seconds, 0}}),
                   mute);
}

const Recipe kWomp = OneShot("Womp", [] {
    return Wah("D4", 0.33f, 0)
        .Add(Wah("C4", 0.33f, 0), 0.36f)
        .Add(Wah("B3", 0.33f, 0), 0.72f)
        .Add(Wah("A3", 0.95f, 0.02f), 1.08f);
});

}  // namespace
}  // namespace art::sound
