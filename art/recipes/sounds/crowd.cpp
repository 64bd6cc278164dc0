// The client's audience. The two loops play together, and differ in length so that they drift apart.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr Room kFarOff{.wet = 0.9f, .seconds = 1.2f};

// A murmur of syllables, each sliding up or down a little between two vowels.
constexpr float kSyllableShortest = 0.14f, kSyllableLongest = 0.32f;  ///< Seconds.
constexpr float kSyllableLow = 150, kSyllableHigh = 300;              ///< Hertz.
constexpr float kFallingMost = 0.82f, kRisingMost = 1.15f;            ///< Of the pitch, by the syllable's end.

Clip Syllable(Dice& dice) {
    constexpr Vowel kVowels[] = {kOo, kOh, kAh, kEh};
    const float seconds = dice.Between(kSyllableShortest, kSyllableLongest);
    const float pitch = dice.Pitch(kSyllableLow, kSyllableHigh);
    const float inflection = dice.Between(kFallingMost, kRisingMost);
    const Vowel from = kVowels[dice.Seed() % std::size(kVowels)];
    const Vowel to = kVowels[dice.Seed() % std::size(kVowels)];
    return Voice(seconds, Glide(pitch, pitch * inflection, seconds), from, to, dice.Seed());
}

// A few people saying "ooh" or "wow" around one note: up to it, held, and falling away.
constexpr int kAdmirers = 6;
constexpr float kAdmirersSpread = 0.2f;                  ///< Seconds between the first and the last.
constexpr float kFlattest = 0.985f, kSharpest = 1.015f;  ///< Of the note.
constexpr float kAdmireShortest = 0.8f, kAdmireLongest = 1.2f;
constexpr float kScoop = 0.84f, kFall = 0.8f;  ///< Of the note, where the voice starts and where it ends.

Clip Admire(std::string_view note, Vowel vowel, std::uint32_t seed) {
    return Scatter(kAdmirersSpread, kAdmirers, seed, [=](Dice& dice) {
        const float pitch = Pitch(note) * dice.Between(kFlattest, kSharpest);
        const float seconds = dice.Between(kAdmireShortest, kAdmireLongest);
        const Contour tune = Through(
            {{0, pitch * kScoop}, {seconds * 0.25f, pitch}, {seconds * 0.55f, pitch}, {seconds * 1.1f, pitch * kFall}});
        return Voice(seconds, tune, kOo, vowel, dice.Seed());
    });
}

constexpr float kClapLow = 800, kClapHigh = 1900, kClapSeconds = 0.04f;

Clip Clap(Dice& dice) {
    const float pitch = dice.Pitch(kClapLow, kClapHigh);
    return Burst(pitch, kClapSeconds, dice.Seed());
}

/// People talking among themselves, far off.
const Recipe kRumbling = Loop("Rumbling", 3.6f, [](float seconds) {
    constexpr int kSyllables = 150;
    constexpr float kRoomCentre = 350, kRoomSharpness = 0.8f, kRoomLevel = 0.25f, kMuffled = 1100;
    const Clip talk =
        Scatter(seconds, kSyllables, 1, Syllable) + Noise(seconds, kRoomCentre, kRoomSharpness, 2) * kRoomLevel;
    return Reverb(LowPass(talk, kMuffled), kFarOff);
});

/// Admiration, light applause and the blips of likes arriving.
const Recipe kReactions = Loop("Reactions", 4.6f, [](float seconds) {
    constexpr float kSecondAt = 1.6f, kSecondLevel = 0.8f, kThirdAt = 3.1f;
    constexpr int kClaps = 90, kLikes = 9;
    constexpr float kClapLevel = 0.9f, kMuffled = 2800, kLikeLevel = 0.9f;
    constexpr int kLikeLowest = 3, kLikeHighest = 8;  ///< Pentatonic steps above C5.
    constexpr float kLikeSeconds = 0.14f, kLikeScoop = 0.6f, kLikeRise = 0.025f, kLikeAttack = 0.004f;
    Clip clip =
        Admire("E4", kOh, 3).Add(Admire("G4", kAh, 4), kSecondAt, kSecondLevel).Add(Admire("C4", kOh, 5), kThirdAt);
    clip.Add(Scatter(seconds, kClaps, 6, Clap), 0, kClapLevel);
    const Clip likes = Scatter(seconds, kLikes, 7, [](Dice& dice) {
        const float pitch = Pentatonic(static_cast<int>(dice.Between(kLikeLowest, kLikeHighest)));
        return Tone(kLikeSeconds, Glide(pitch * kLikeScoop, pitch, kLikeRise)) * Strike(kLikeAttack, kLikeSeconds);
    });
    return Reverb(LowPass(clip, kMuffled), kFarOff) + likes * kLikeLevel;
});

}  // namespace
}  // namespace art::sound
