// Whatever flows, melts or is spooned.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

/// A thin, quick stream.
Clip Trickle(float seconds, std::uint32_t seed) {
    return Scatter(seconds, static_cast<int>(seconds * 110), seed, Bubbles(550, 2200, 0.035f)) +
           Scatter(seconds, static_cast<int>(seconds * 14), seed + 1, Bubbles(280, 520, 0.08f)) * 0.7f +
           Noise(seconds, 1500, 0.8f, seed) * 0.12f;
}

/// Something thick folding over itself `folds` times.
Clip Ooze(float seconds, int folds, float pitch, std::uint32_t seed) {
    const float fold = seconds / folds;
    return Scatter(seconds, folds * 3, seed, Bubbles(pitch, pitch * 2, 0.16f)) +
           Noise(seconds, Sway(pitch * 1.6f, pitch * 3.5f, fold), 4, seed) * Sway(0.15f, 0.35f, fold) +
           Scatter(seconds, folds * 10, seed + 1, Bubbles(800, 1900, 0.018f)) * 0.25f;
}

const Recipe kPour = Loop("Pour", 2, [](float seconds) { return Trickle(seconds, 1); });
const Recipe kPourShort = OneShot("Pour_Short", [] {
    return (Trickle(0.9f, 3) + Ooze(0.9f, 2, 240, 4) * 0.7f) * Through({{0, 0}, {0.04f, 1}, {0.45f, 1}, {0.95f, 0}});
});

/// The mask machine plays this loop once as well, so it rests at its seam.
const Recipe kSlimePour = Loop("SlimePour", 1.6f, [](float seconds) {
    return Ooze(seconds, 4, 240, 5) * Through({{0, 0}, {0.03f, 1}, {seconds - 0.08f, 1}, {seconds, 0}});
});
const Recipe kSlimePourLong = Loop("SlimePourLong", 3, [](float seconds) { return Ooze(seconds, 6, 195, 7); });

const Recipe kStirring = Loop("Stirring", 2.4f, [](float seconds) {
    const float turn = seconds / 4;
    const Clip slosh =
        Noise(seconds, Sway(380, 950, turn), 3, 10) * 0.55f + Scatter(seconds, 56, 11, Bubbles(280, 1100, 0.06f));
    const Clip spoon = Scatter(seconds, 3, 12, [](Dice&) { return Clink(Pitch("G5"), 0.2f); });
    return slosh * Sway(0.35f, 1, turn) + spoon * 0.12f;
});

const Recipe kMelting = Loop("Melting", 2, [](float seconds) {
    return Noise(seconds, 3000, 1.2f, 13) * Sway(0.1f, 0.15f, seconds / 3) +
           Scatter(seconds, 130, 14, Crumbs(1500, 3600)) * 0.35f +
           Scatter(seconds, 26, 15, Bubbles(450, 1300, 0.05f)) * 0.6f;
});

/// A sticky drag. Peeling a mask loops it and bends its pitch.
const Recipe kScoop = Loop("Scoop", 1.2f, [](float seconds) {
    return Noise(seconds, Sway(650, 950, seconds / 2), 3, 16) * 0.3f +
           Scatter(seconds, 110, 17, Bubbles(600, 1800, 0.016f));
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

/// Wet food crackles with little bubbles, dry food with crumbs.
Clip Texture(const Food& food, float seconds) {
    return Scatter(seconds, 12, food.seed, Bubbles(food.pitch * 2, food.pitch * 5, 0.04f)) * (food.wetness * 0.6f) +
           Scatter(seconds, 36, food.seed + 1, Crumbs(food.pitch * 3, food.pitch * 8)) * food.grit;
}

/// The spoon digs in and comes free.
Clip Dig(const Food& food) {
    Clip clip = Swish(food.pitch * 2, food.pitch * 5, food.seconds, food.seed) * 0.22f +
                Texture(food, food.seconds) * Swell(food.seconds * 1.2f, 0.3f);
    return clip.Add(Bubble(food.pitch * 1.2f, food.seconds * 0.35f, 2.6f), food.seconds * 0.65f, food.wetness);
}

/// The spoonful lands in the bowl.
Clip Plop(const Food& food) {
    const float seconds = food.seconds * 0.6f;
    Clip clip = Thud(food.pitch * 0.7f, seconds * 0.6f) * (0.35f + food.wetness / 2) +
                Burst(food.pitch * 4, seconds, food.seed + 2) * 0.35f +
                Texture(food, seconds) * Strike(0.005f, seconds * 2);
    return clip.Add(Bubble(food.pitch * 1.3f, seconds * 0.7f), 0.035f, food.wetness * 0.8f);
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
