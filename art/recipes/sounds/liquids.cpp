// Whatever flows, melts or is spooned.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

// A thin, quick stream: many small bubbles over a few big ones.
constexpr float kSmallBubblesPerSecond = 110, kBigBubblesPerSecond = 14;
constexpr float kSmallLow = 550, kSmallHigh = 2200, kSmallLife = 0.035f;  ///< Hertz and seconds.
constexpr float kBigLow = 280, kBigHigh = 520, kBigLife = 0.08f;
constexpr float kBigLevel = 0.7f;
constexpr float kStreamCentre = 1500, kStreamSharpness = 0.8f, kStreamLevel = 0.12f;

Clip Trickle(float seconds, std::uint32_t seed) {
    return Scatter(seconds, static_cast<int>(seconds * kSmallBubblesPerSecond), seed,
                   Bubbles(kSmallLow, kSmallHigh, kSmallLife)) +
           Scatter(seconds, static_cast<int>(seconds * kBigBubblesPerSecond), seed + 1,
                   Bubbles(kBigLow, kBigHigh, kBigLife)) *
               kBigLevel +
           Noise(seconds, kStreamCentre, kStreamSharpness, seed) * kStreamLevel;
}

// Something thick folding over itself: slow big bubbles, a swaying gurgle and a little fizz.
constexpr int kGulpsInAFold = 3, kFizzInAFold = 10;
constexpr float kGulpLife = 0.16f;
constexpr float kGurgleLow = 1.6f, kGurgleHigh = 3.5f;  ///< Against the pitch.
constexpr float kGurgleSharpness = 4;
constexpr float kGurgleQuiet = 0.15f, kGurgleLoud = 0.35f;
constexpr float kFizzLow = 800, kFizzHigh = 1900, kFizzLife = 0.018f, kFizzLevel = 0.25f;

/// `pitch` in hertz; lower is thicker.
Clip Ooze(float seconds, int folds, float pitch, std::uint32_t seed) {
    const float fold = seconds / folds;
    return Scatter(seconds, folds * kGulpsInAFold, seed, Bubbles(pitch, pitch * 2, kGulpLife)) +
           Noise(seconds, Sway(pitch * kGurgleLow, pitch * kGurgleHigh, fold), kGurgleSharpness, seed) *
               Sway(kGurgleQuiet, kGurgleLoud, fold) +
           Scatter(seconds, folds * kFizzInAFold, seed + 1, Bubbles(kFizzLow, kFizzHigh, kFizzLife)) * kFizzLevel;
}

constexpr float kSlime = 240, kThickSlime = 195;  ///< Hertz.

const Recipe kPour = Loop("Pour", 2, [](float seconds) { return Trickle(seconds, 1); });

/// A jar of liquid tipped into the blender.
const Recipe kPourShort = OneShot("Pour_Short", [] {
    constexpr float kSeconds = 0.9f, kOozeLevel = 0.7f;
    const Contour tipped = Through({{0, 0}, {0.04f, 1}, {0.45f, 1}, {0.95f, 0}});
    return (Trickle(kSeconds, 3) + Ooze(kSeconds, 2, kSlime, 4) * kOozeLevel) * tipped;
});

/// The mask machine plays this loop once as well, so it rests at its seam.
const Recipe kSlimePour = Loop("SlimePour", 1.6f, [](float seconds) {
    constexpr float kFadeIn = 0.03f, kFadeOut = 0.08f;
    return Ooze(seconds, 4, kSlime, 5) * Through({{0, 0}, {kFadeIn, 1}, {seconds - kFadeOut, 1}, {seconds, 0}});
});
const Recipe kSlimePourLong = Loop("SlimePourLong", 3, [](float seconds) { return Ooze(seconds, 6, kThickSlime, 7); });

/// The spoon goes round four times in a loop, knocking on the bowl now and then.
const Recipe kStirring = Loop("Stirring", 2.4f, [](float seconds) {
    constexpr int kTurns = 4, kKnocks = 3, kBubbles = 56;
    constexpr float kSloshLow = 380, kSloshHigh = 950, kSloshSharpness = 3, kSloshLevel = 0.55f;
    constexpr float kBubbleLow = 280, kBubbleHigh = 1100, kBubbleLife = 0.06f;
    constexpr float kKnockSeconds = 0.2f, kKnockLevel = 0.12f;
    constexpr float kQuietest = 0.35f;  ///< As the spoon turns away.
    const float turn = seconds / kTurns;
    const Clip slosh = Noise(seconds, Sway(kSloshLow, kSloshHigh, turn), kSloshSharpness, 10) * kSloshLevel +
                       Scatter(seconds, kBubbles, 11, Bubbles(kBubbleLow, kBubbleHigh, kBubbleLife));
    const Clip spoon = Scatter(seconds, kKnocks, 12, [](Dice&) { return Clink(Pitch("G5"), kKnockSeconds); });
    return slosh * Sway(kQuietest, 1, turn) + spoon * kKnockLevel;
});

/// A crayon on a spoon over the flame: the soft roar of the flame, a faint sizzle, crackles and the bubbling wax.
const Recipe kMelting = Loop("Melting", 2, [](float seconds) {
    constexpr float kFlameCentre = 420, kFlameSharpness = 0.9f, kFlameLow = 0.16f, kFlameHigh = 0.22f;
    constexpr float kSizzleCentre = 2400, kSizzleSharpness = 1.5f, kSizzleLow = 0.06f, kSizzleHigh = 0.1f;
    constexpr int kCrackles = 130, kBubbles = 26;
    constexpr float kCrackleLow = 1200, kCrackleHigh = 3000, kCrackleLevel = 0.3f;
    constexpr float kBubbleLow = 450, kBubbleHigh = 1300, kBubbleLife = 0.05f, kBubbleLevel = 0.6f;
    const float flicker = seconds / 5;
    return Noise(seconds, kFlameCentre, kFlameSharpness, 16) * Sway(kFlameLow, kFlameHigh, flicker) +
           Noise(seconds, kSizzleCentre, kSizzleSharpness, 13) * Sway(kSizzleLow, kSizzleHigh, seconds / 3) +
           Scatter(seconds, kCrackles, 14, Crumbs(kCrackleLow, kCrackleHigh)) * kCrackleLevel +
           Scatter(seconds, kBubbles, 15, Bubbles(kBubbleLow, kBubbleHigh, kBubbleLife)) * kBubbleLevel;
});

/// A sticky drag. Peeling a mask loops it and bends its pitch.
const Recipe kScoop = Loop("Scoop", 1.2f, [](float seconds) {
    constexpr float kDragLow = 650, kDragHigh = 950, kDragSharpness = 3, kDragLevel = 0.3f;
    constexpr int kTacks = 110;
    constexpr float kTackLow = 600, kTackHigh = 1800, kTackLife = 0.016f;
    return Noise(seconds, Sway(kDragLow, kDragHigh, seconds / 2), kDragSharpness, 16) * kDragLevel +
           Scatter(seconds, kTacks, 17, Bubbles(kTackLow, kTackHigh, kTackLife));
});

/// What a spoonful sounds like.
struct Food {
    float pitch;    ///< Hertz; lower is heavier.
    float seconds;  ///< How long it clings to the spoon.
    float wetness;
    float grit;
    std::uint32_t seed;
};

constexpr Food kHoney{.pitch = 175, .seconds = 0.5f, .wetness = 1, .grit = 0, .seed = 20};
constexpr Food kYoghurt{.pitch = 330, .seconds = 0.28f, .wetness = 1, .grit = 0.05f, .seed = 30};
constexpr Food kAvocado{.pitch = 220, .seconds = 0.32f, .wetness = 0.55f, .grit = 0.2f, .seed = 40};
constexpr Food kButternut{.pitch = 196, .seconds = 0.38f, .wetness = 0.35f, .grit = 0.5f, .seed = 50};
constexpr Food kCoconut{.pitch = 294, .seconds = 0.34f, .wetness = 0.15f, .grit = 1, .seed = 60};
constexpr Food kCocoa{.pitch = 440, .seconds = 0.3f, .wetness = 0, .grit = 0.3f, .seed = 70};

// Its texture, against the food's pitch: wet food crackles with little bubbles, dry food with crumbs.
constexpr int kBubblesInAFood = 12, kCrumbsInAFood = 36;
constexpr float kWetLow = 2, kWetHigh = 5, kWetLife = 0.04f, kWetLevel = 0.6f;
constexpr float kDryLow = 3, kDryHigh = 8;

Clip Texture(const Food& food, float seconds) {
    return Scatter(seconds, kBubblesInAFood, food.seed,
                   Bubbles(food.pitch * kWetLow, food.pitch * kWetHigh, kWetLife)) *
               (food.wetness * kWetLevel) +
           Scatter(seconds, kCrumbsInAFood, food.seed + 1, Crumbs(food.pitch * kDryLow, food.pitch * kDryHigh)) *
               food.grit;
}

/// The spoon digs in and comes free with a suck.
Clip Dig(const Food& food) {
    constexpr float kSwishLow = 2, kSwishHigh = 5, kSwishLevel = 0.22f;  ///< Against the food's pitch.
    constexpr float kSwell = 1.2f, kSwellCrest = 0.3f;                   ///< Against how long it clings.
    constexpr float kSuckPitch = 1.2f, kSuckSeconds = 0.35f, kSuckAt = 0.65f, kSuckRise = 2.6f;
    Clip clip = Swish(food.pitch * kSwishLow, food.pitch * kSwishHigh, food.seconds, food.seed) * kSwishLevel +
                Texture(food, food.seconds) * Swell(food.seconds * kSwell, kSwellCrest);
    return clip.Add(Bubble(food.pitch * kSuckPitch, food.seconds * kSuckSeconds, kSuckRise), food.seconds * kSuckAt,
                    food.wetness);
}

/// The spoonful lands in the bowl.
Clip Plop(const Food& food) {
    constexpr float kLength = 0.6f;  ///< Against how long the food clings.
    constexpr float kThudPitch = 0.7f, kThudLength = 0.6f, kThudLevel = 0.35f;
    constexpr float kSplashPitch = 4, kSplashLevel = 0.35f;
    constexpr float kSettle = 2;  ///< The texture dies away over twice the plop.
    constexpr float kGulpPitch = 1.3f, kGulpLength = 0.7f, kGulpAt = 0.035f, kGulpLevel = 0.8f;
    const float seconds = food.seconds * kLength;
    Clip clip = Thud(food.pitch * kThudPitch, seconds * kThudLength) * (kThudLevel + food.wetness / 2) +
                Burst(food.pitch * kSplashPitch, seconds, food.seed + 2) * kSplashLevel +
                Texture(food, seconds) * Strike(0.005f, seconds * kSettle);
    return clip.Add(Bubble(food.pitch * kGulpPitch, seconds * kGulpLength), kGulpAt, food.wetness * kGulpLevel);
}

struct FoodRecipes {
    FoodRecipes(const std::string& name, const Food& food)
        : dig(OneShot("Scoop" + name, [=] { return Dig(food); })),
          plop(OneShot("ScoopCollision" + name, [=] { return Plop(food); })) {}

    Recipe dig, plop;
};

const FoodRecipes kFoods[] = {{"Honey", kHoney},         {"Yoghurt", kYoghurt}, {"Avocado", kAvocado},
                              {"Butternut", kButternut}, {"Coconut", kCoconut}, {"Cocoa", kCocoa}};

}  // namespace
}  // namespace art::sound
