// Hard things on the table: knife, grater, jars, lids and spoon.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

/// The blade goes through something crisp and meets the board.
Clip Chop(float crispness, std::string_view board, float slice, std::uint32_t seed) {
    Clip clip = Swish(crispness * 1.4f, crispness * 0.7f, slice + 0.03f, seed) * 0.4f;
    clip.Add(Scatter(slice, 9, seed, Crumbs(crispness * 0.5f, crispness)), 0, 0.4f);
    clip.Add(Knock(Pitch(board), 0.1f) + Thud(130, 0.1f) * 0.5f, slice);
    return Reverb(clip, {.wet = 0.08f, .seconds = 0.25f});
}

const Recipe kCuts[] = {
    OneShot("Cut", [] { return Chop(2200, "E4", 0.08f, 10); }),
    OneShot("Cut1", [] { return Chop(2400, "C4", 0.04f, 11); }),
    OneShot("Cut2", [] { return Chop(1900, "D4", 0.055f, 12); }),
    OneShot("Cut3", [] { return Chop(2800, "E4", 0.035f, 13); }),
    OneShot("Cut4", [] { return Chop(2100, "G4", 0.05f, 14); }),
    OneShot("Cut5", [] { return Chop(1600, "A3", 0.065f, 15); }),
};

/// Down and up over the grater's teeth, once in every `stroke` seconds.
Clip Grate(float seconds, float stroke, std::uint32_t seed) {
    const Clip rasp = Noise(seconds, Sway(1100, 2100, stroke), 2, seed) * Sway(0.3f, 1, stroke / 16);
    const Clip shreds = Scatter(seconds, static_cast<int>(seconds * 120), seed, Crumbs(700, 2400));
    return (rasp + shreds * 0.7f + Noise(seconds, Pitch("G4"), 9, seed + 1) * 0.2f) * Sway(0.2f, 1, stroke / 2);
}

const Recipe kGrating = Loop("Grating", 1.5f, [](float seconds) { return Grate(seconds, seconds / 3, 20); });
const Recipe kGratingShort = Loop("Grating_Short", 0.8f, [](float seconds) { return Grate(seconds, seconds / 2, 22); });

/// Grains thrown against one end of a jar and then the other.
const Recipe kShake = Loop("Shake", 1.2f, [](float seconds) {
    constexpr int kThrows = 8;
    Clip clip;
    for (int i = 0; i < kThrows; ++i) {
        const bool down = i % 2 == 0;
        const float pitch = down ? 2500 : 3200;
        const Clip grains =
            Scatter(0.14f, 40, 30 + i, Crumbs(pitch / 2, pitch)) + Noise(0.14f, pitch, 1.5f, 40 + i) * 0.5f;
        clip.Add(grains * Swell(0.15f, 0.2f), seconds * i / kThrows, down ? 1 : 0.6f);
    }
    return clip;
});

const Recipe kSnap = OneShot("Snap", [] {
    Clip clip = Knock(1300, 0.025f) * 0.5f;
    clip.Add(Knock(Pitch("A5"), 0.08f) + Burst(2400, 0.05f, 50) + Thud(220, 0.07f) * 0.5f, 0.016f);
    return Reverb(clip.Add(Scatter(0.07f, 5, 51, Crumbs(1200, 2600)), 0.04f, 0.25f), {.wet = 0.1f, .seconds = 0.25f});
});

const Recipe kLidOpen = OneShot("LidOpen", [] {
    return Reverb(
        (Swish(900, 1600, 0.07f, 52) * 0.25f).Add(Bubble(Pitch("E4"), 0.12f, 2) + Knock(900, 0.04f) * 0.5f, 0.05f));
});

const Recipe kLidClose = OneShot("LidClose", [] {
    return Reverb((Knock(Pitch("E5"), 0.04f) * 0.5f).Add(Knock(Pitch("G4"), 0.09f) + Thud(165, 0.12f) * 0.7f, 0.055f));
});

/// It hums while the door is shut, and rings as that opens.
const Recipe kMicrowave = OneShot("Microwave", [] {
    const Contour running = Through({{0, 0}, {0.12f, 0.35f}, {0.8f, 0.35f}, {0.92f, 0}});
    return Reverb((Tone(0.92f, Pitch("C3"), Saw(5)) * running).Add(Bell(Pitch("C6"), 0.9f), 0.88f));
});

/// Plays many times at once as pieces tumble in, and also marks a wrong choice, so it is short and dull.
const Recipe kCollision = OneShot("CollisionSound", [] {
    return Thud(Pitch("G3"), 0.13f) + Knock(Pitch("G4"), 0.07f) * 0.4f + Clink(Pitch("C5"), 0.2f) * 0.15f;
});

const Recipe kDrop = OneShot("Drop", [] {
    return (Knock(Pitch("D5"), 0.05f) * 0.6f + Bubble(Pitch("A5"), 0.08f, 0.6f))
        .Add(Knock(Pitch("E5"), 0.04f), 0.09f, 0.25f);
});

const Recipe kSpoonFly = OneShot("SpoonFly", [] {
    return Noise(0.3f, Through({{0, 450}, {0.13f, 1500}, {0.3f, 700}}), 3, 53) * Swell(0.3f);
});

const Recipe kPickUpJar = OneShot("PickUpJar", [] {
    return Reverb(
        (Clink(Pitch("A5"), 0.25f) + Swish(700, 1500, 0.16f, 54) * 0.3f).Add(Clink(Pitch("D6"), 0.25f), 0.07f, 0.5f));
});

const Recipe kPickUpEnd = OneShot("PickUpEnd", [] {
    return Reverb(
        (Swish(500, 1400, 0.2f, 55) * 0.4f + Bubble(280, 0.14f, 2.2f)).Add(Clink(Pitch("G5"), 0.3f), 0.12f, 0.4f));
});

}  // namespace
}  // namespace art::sound
