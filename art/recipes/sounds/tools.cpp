// Hard things on the table: knife, grater, jars, lids and spoon.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr Room kTableTop{.wet = 0.1f, .seconds = 0.25f};

// The knife goes through something crisp and meets the board.

/// One stroke of the knife.
struct Stroke {
    float crispness;         ///< Hertz at the top of the crunch; higher is crunchier.
    std::string_view board;  ///< The note that the board knocks on.
    float slice;             ///< Seconds until the blade meets the board.
    std::uint32_t seed;
};

constexpr float kBladeFrom = 1.4f, kBladeTo = 0.7f;  ///< Where its swish starts and ends, against the crispness.
constexpr float kBladeOverrun = 0.03f;               ///< Seconds that the swish goes on past the board.
constexpr float kBladeLevel = 0.4f;
constexpr int kCrunches = 9;
constexpr float kCrunchLowest = 0.5f;  ///< Against the crispness.
constexpr float kCrunchLevel = 0.4f;
constexpr float kBoardSeconds = 0.1f;
constexpr float kBoardBody = 130;  ///< Hertz of the board's thud.
constexpr float kBoardBodyLevel = 0.5f;
constexpr Room kCuttingBoard{.wet = 0.08f, .seconds = 0.25f};

Clip Chop(const Stroke& stroke) {
    const float crispness = stroke.crispness;
    Clip clip =
        Swish(crispness * kBladeFrom, crispness * kBladeTo, stroke.slice + kBladeOverrun, stroke.seed) * kBladeLevel;
    clip.Add(Scatter(stroke.slice, kCrunches, stroke.seed, Crumbs(crispness * kCrunchLowest, crispness)), 0,
             kCrunchLevel);
    clip.Add(Knock(Pitch(stroke.board), kBoardSeconds) + Thud(kBoardBody, kBoardSeconds) * kBoardBodyLevel,
             stroke.slice);
    return Reverb(clip, kCuttingBoard);
}

/// The first is the cut of a piece; the others are strokes, one drawn at random each time, so they differ a little.
const Recipe kCuts[] = {
    OneShot("Cut", [] { return Chop({.crispness = 2200, .board = "E4", .slice = 0.08f, .seed = 10}); }),
    OneShot("Cut1", [] { return Chop({.crispness = 2400, .board = "C4", .slice = 0.04f, .seed = 11}); }),
    OneShot("Cut2", [] { return Chop({.crispness = 1900, .board = "D4", .slice = 0.055f, .seed = 12}); }),
    OneShot("Cut3", [] { return Chop({.crispness = 2800, .board = "E4", .slice = 0.035f, .seed = 13}); }),
    OneShot("Cut4", [] { return Chop({.crispness = 2100, .board = "G4", .slice = 0.05f, .seed = 14}); }),
    OneShot("Cut5", [] { return Chop({.crispness = 1600, .board = "A3", .slice = 0.065f, .seed = 15}); }),
};

// The grater: down and up over its teeth.

constexpr float kRaspLow = 1100, kRaspHigh = 2100;  ///< Hertz; the band climbs on the way down.
constexpr float kRaspSharpness = 2;
constexpr float kToothRate = 16;  ///< Teeth met in one stroke.
constexpr float kToothDepth = 0.3f;
constexpr float kShredsPerSecond = 120;
constexpr float kShredLow = 700, kShredHigh = 2400;  ///< Hertz.
constexpr float kShredLevel = 0.7f;
constexpr float kMetalSharpness = 9;  ///< The grater rings on a note.
constexpr float kMetalLevel = 0.2f;
constexpr float kStrokeDepth = 0.2f;  ///< How quiet it is between strokes.

/// Once over the teeth in every `stroke` seconds.
Clip Grate(float seconds, float stroke, std::uint32_t seed) {
    const Clip rasp = Noise(seconds, Sway(kRaspLow, kRaspHigh, stroke), kRaspSharpness, seed) *
                      Sway(kToothDepth, 1, stroke / kToothRate);
    const Clip shreds =
        Scatter(seconds, static_cast<int>(seconds * kShredsPerSecond), seed, Crumbs(kShredLow, kShredHigh));
    const Clip metal = Noise(seconds, Pitch("G4"), kMetalSharpness, seed + 1) * kMetalLevel;
    return (rasp + shreds * kShredLevel + metal) * Sway(kStrokeDepth, 1, stroke / 2);
}

const Recipe kGrating = Loop("Grating", 1.5f, [](float seconds) { return Grate(seconds, seconds / 3, 20); });
const Recipe kGratingShort = Loop("Grating_Short", 0.8f, [](float seconds) { return Grate(seconds, seconds / 2, 22); });

/// Grains thrown against one end of a jar and then the other.
const Recipe kShake = Loop("Shake", 1.2f, [](float seconds) {
    constexpr int kThrows = 8;
    constexpr float kThrowSeconds = 0.14f;
    constexpr int kGrainsInAThrow = 40;
    constexpr float kBottomPitch = 2500, kLidPitch = 3200;  ///< Hertz; the lid is thinner.
    constexpr float kHissSharpness = 1.5f, kHissLevel = 0.5f;
    constexpr float kLidLevel = 0.6f;
    Clip clip;
    for (int i = 0; i < kThrows; ++i) {
        const bool down = i % 2 == 0;
        const float pitch = down ? kBottomPitch : kLidPitch;
        const Clip grains = Scatter(kThrowSeconds, kGrainsInAThrow, 30 + i, Crumbs(pitch / 2, pitch)) +
                            Noise(kThrowSeconds, pitch, kHissSharpness, 40 + i) * kHissLevel;
        clip.Add(grains * Swell(0.15f, 0.2f), seconds * i / kThrows, down ? 1 : kLidLevel);
    }
    return clip;
});

/// A crayon breaks onto the spoon: a tick, the crack, and crumbs.
const Recipe kSnap = OneShot("Snap", [] {
    constexpr float kTickPitch = 1300, kTickSeconds = 0.025f, kTickLevel = 0.5f;
    constexpr float kCrackAt = 0.016f, kCrackSeconds = 0.08f, kCrackBurst = 2400, kSplinterSeconds = 0.05f;
    constexpr float kBody = 220, kBodySeconds = 0.07f, kBodyLevel = 0.5f;
    constexpr float kCrumbsAt = 0.04f, kCrumbsSeconds = 0.07f, kCrumbsLevel = 0.25f;
    Clip clip = Knock(kTickPitch, kTickSeconds) * kTickLevel;
    clip.Add(Knock(Pitch("A5"), kCrackSeconds) + Burst(kCrackBurst, kSplinterSeconds, 50) +
                 Thud(kBody, kBodySeconds) * kBodyLevel,
             kCrackAt);
    return Reverb(clip.Add(Scatter(kCrumbsSeconds, 5, 51, Crumbs(1200, 2600)), kCrumbsAt, kCrumbsLevel), kTableTop);
});

constexpr float kLidSeconds = 0.04f;  ///< Of its first knock.

/// Twisted off: a rub of the thread, then the pop of air.
const Recipe kLidOpen = OneShot("LidOpen", [] {
    constexpr float kPopAt = 0.05f, kPopSeconds = 0.12f, kPopRise = 2;
    const Clip thread = Swish(900, 1600, 0.07f, 52) * 0.25f;
    const Clip pop = Bubble(Pitch("E4"), kPopSeconds, kPopRise) + Knock(900, kLidSeconds) * 0.5f;
    return Reverb(Clip(thread).Add(pop, kPopAt));
});

/// Set down, and pressed home.
const Recipe kLidClose = OneShot("LidClose", [] {
    constexpr float kHomeAt = 0.055f, kHomeSeconds = 0.09f;
    constexpr float kBody = 165, kBodySeconds = 0.12f, kBodyLevel = 0.7f;
    const Clip touch = Knock(Pitch("E5"), kLidSeconds) * 0.5f;
    return Reverb(Clip(touch).Add(Knock(Pitch("G4"), kHomeSeconds) + Thud(kBody, kBodySeconds) * kBodyLevel, kHomeAt));
});

/// It hums while the door is shut, and rings as that opens.
const Recipe kMicrowave = OneShot("Microwave", [] {
    constexpr float kHumSeconds = 0.92f, kHumLevel = 0.35f, kDingAt = 0.88f, kDingSeconds = 0.9f;
    const Contour running = Through({{0, 0}, {0.12f, kHumLevel}, {0.8f, kHumLevel}, {kHumSeconds, 0}});
    return Reverb((Tone(kHumSeconds, Pitch("C3"), Saw(5)) * running).Add(Bell(Pitch("C6"), kDingSeconds), kDingAt));
});

/// Plays many times at once as pieces tumble in, and also marks a wrong choice, so it is short and dull.
const Recipe kCollision = OneShot("CollisionSound", [] {
    constexpr float kSeconds = 0.13f, kKnockSeconds = 0.07f, kKnockLevel = 0.4f;
    constexpr float kRingSeconds = 0.2f, kRingLevel = 0.15f;
    return Thud(Pitch("G3"), kSeconds) + Knock(Pitch("G4"), kKnockSeconds) * kKnockLevel +
           Clink(Pitch("C5"), kRingSeconds) * kRingLevel;
});

/// A sprinkle lands on the mask and bounces once.
const Recipe kDrop = OneShot("Drop", [] {
    constexpr float kBounceAt = 0.09f, kBounceLevel = 0.25f;
    return (Knock(Pitch("D5"), 0.05f) * 0.6f + Bubble(Pitch("A5"), 0.08f, 0.6f))
        .Add(Knock(Pitch("E5"), 0.04f), kBounceAt, kBounceLevel);
});

/// The spoon flies into the bowl or out of it.
const Recipe kSpoonFly = OneShot("SpoonFly", [] {
    constexpr float kSeconds = 0.3f, kClosest = 0.13f;  ///< When it passes nearest, its air is highest.
    return Noise(kSeconds, Through({{0, 450}, {kClosest, 1500}, {kSeconds, 700}}), 3, 53) * Swell(kSeconds);
});

/// Two clinks of glass as the jar is lifted.
const Recipe kPickUpJar = OneShot("PickUpJar", [] {
    constexpr float kRingSeconds = 0.25f, kSecondAt = 0.07f, kSecondLevel = 0.5f;
    const Clip lift = Clink(Pitch("A5"), kRingSeconds) + Swish(700, 1500, 0.16f, 54) * 0.3f;
    return Reverb(Clip(lift).Add(Clink(Pitch("D6"), kRingSeconds), kSecondAt, kSecondLevel));
});

/// An applicator leaves its pot: a soft suck, and the glass rings.
const Recipe kPickUpEnd = OneShot("PickUpEnd", [] {
    constexpr float kSuckSeconds = 0.14f, kSuckRise = 2.2f, kRingAt = 0.12f, kRingLevel = 0.4f;
    const Clip lift = Swish(500, 1400, 0.2f, 55) * 0.4f + Bubble(280, kSuckSeconds, kSuckRise);
    return Reverb(Clip(lift).Add(Clink(Pitch("G5"), 0.3f), kRingAt, kRingLevel));
});

}  // namespace
}  // namespace art::sound
