// The client's audience. The two loops play together, and differ in length so that they drift apart.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr Room kFarOff{.wet = 0.9f, .seconds = 1.2f};

Clip Syllable(Dice& dice) {
    constexpr Vowel kVowels[] = {kOo, kOh, kAh, kEh};
    const float seconds = dice.Between(0.14f, 0.32f);
    const float pitch = dice.Pitch(150, 300);
    const float inflection = dice.Between(0.82f, 1.15f);
    const Vowel from = kVowels[dice.Seed() % std::size(kVowels)];
    const Vowel to = kVowels[dice.Seed() % std::size(kVowels)];
    return Voice(seconds, Glide(pitch, pitch * inflection, seconds), from, to, dice.Seed());
}

/// A few people saying "ooh" or "wow" around one note.
Clip Admire(std::string_view note, Vowel vowel, std::uint32_t seed) {
    return Scatter(0.2f, 6, seed, [=](Dice& dice) {
        const float pitch = Pitch(note) * dice.Between(0.985f, 1.015f);
        const float seconds = dice.Between(0.8f, 1.2f);
        const Contour tune = Through(
            {{0, pitch * 0.84f}, {seconds * 0.25f, pitch}, {seconds * 0.55f, pitch}, {seconds * 1.1f, pitch * 0.8f}});
        return Voice(seconds, tune, kOo, vowel, dice.Seed());
    });
}

Clip Clap(Dice& dice) {
    const float pitch = dice.Pitch(800, 1900);
    return Burst(pitch, 0.04f, dice.Seed());
}

const Recipe kRumbling = Loop("Rumbling", 3.6f, [](float seconds) {
    return Reverb(LowPass(Scatter(seconds, 150, 1, Syllable) + Noise(seconds, 350, 0.8f, 2) * 0.25f, 1100), kFarOff);
});

/// Admiration, light applause and the blips of likes arriving.
const Recipe kReactions = Loop("Reactions", 4.6f, [](float seconds) {
    Clip clip = Admire("E4", kOh, 3).Add(Admire("G4", kAh, 4), 1.6f, 0.8f).Add(Admire("C4", kOh, 5), 3.1f);
    clip.Add(Scatter(seconds, 90, 6, Clap), 0, 0.9f);
    const Clip likes = Scatter(seconds, 9, 7, [](Dice& dice) {
        const float pitch = Pentatonic(static_cast<int>(dice.Between(3, 8)));
        return Tone(0.14f, Glide(pitch * 0.6f, pitch, 0.025f)) * Strike(0.004f, 0.14f);
    });
    return Reverb(LowPass(clip, 2800), kFarOff) + likes * 0.9f;
});

}  // namespace
}  // namespace art::sound
