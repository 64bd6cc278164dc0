// Fanfares, from a finished step up to a new rank.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr Room kHall{.wet = 0.25f, .seconds = 1};

constexpr float kTwinklesPerSecond = 18;
constexpr int kTwinkleLow = 7, kTwinkleHigh = 12;  ///< Pentatonic steps above C5.
constexpr float kSparkleFrom = 0.22f, kSparkleTo = 0.05f;

/// Glitter that thins out.
Clip Sparkle(float seconds, std::uint32_t seed) {
    return Scatter(seconds, static_cast<int>(seconds * kTwinklesPerSecond), seed, Twinkles(kTwinkleLow, kTwinkleHigh)) *
           Glide(kSparkleFrom, kSparkleTo, seconds);
}

constexpr float kStrumStep = 0.014f;  ///< Seconds from one string to the next.
constexpr float kStrumLevel = 0.5f, kBassLevel = 0.4f, kBassShare = 0.7f;

/// The home chord, strummed over its bass note.
Clip HomeChord(float seconds) {
    return Phrase(Pluck, "C4 G4 C5 E5", kStrumStep, seconds) * kStrumLevel +
           Bass(Pitch("C3"), seconds * kBassShare) * kBassLevel;
}

/// A coin or a like lands in the purse.
const Recipe kCollect = OneShot("Collect", [] {
    constexpr float kStep = 0.05f, kRing = 0.4f, kKnockSeconds = 0.25f, kKnockLevel = 0.6f;
    return Reverb(Phrase(Bell, "G5 C6 E6 G6 - - -", kStep, kRing) + Marimba(Pitch("C5"), kKnockSeconds) * kKnockLevel);
});

/// The reward doubles: two coins, two more, and glitter.
const Recipe kClaimDouble = OneShot("Claim_x2", [] {
    constexpr float kStep = 0.06f, kRing = 0.3f, kSparkleAt = 0.3f, kSparkleSeconds = 0.35f;
    return Reverb(Phrase(Clink, "G5 C6 - . C6 G6 - - -", kStep, kRing).Add(Sparkle(kSparkleSeconds, 1), kSparkleAt));
});

/// Opens with the pop of a flash, since it plays as the photo is taken.
const Recipe kWin = OneShot("Win", [] {
    constexpr float kFlashPitch = 2600, kFlashSeconds = 0.05f, kFlashLevel = 0.9f;
    constexpr float kClickAt = 0.06f, kClickSeconds = 0.04f, kWhirr = 2400, kWhirrSeconds = 0.3f, kWhirrLevel = 0.6f;
    constexpr float kClickLevel = 0.7f;
    constexpr float kTuneAt = 0.1f, kStep = 0.085f, kRing = 0.3f;
    constexpr float kChordAt = 0.78f, kChordSeconds = 1.1f, kSparkleSeconds = 0.7f;
    constexpr float kTopStep = 0.03f, kTopRing = 1, kTopLevel = 0.25f;
    Clip clip =
        (Burst(kFlashPitch, kFlashSeconds, 2) * kFlashLevel)
            .Add(Knock(1000, kClickSeconds) + Burst(kWhirr, kWhirrSeconds, 3) * kWhirrLevel, kClickAt, kClickLevel);
    clip.Add(Phrase(Marimba, "G4 C5 E5 G5 - E5 G5 - C6 - - -", kStep, kRing), kTuneAt);
    clip.Add(
        HomeChord(kChordSeconds) + Phrase(Bell, "E6 G6", kTopStep, kTopRing) * kTopLevel + Sparkle(kSparkleSeconds, 4),
        kChordAt);
    return Reverb(clip, kHall);
});

/// The same cheer without the camera, for levels that take no photo.
const Recipe kWinNoFlash = OneShot("WinNoFlash", [] {
    constexpr float kStep = 0.09f, kRing = 0.3f, kChordAt = 0.27f, kChordSeconds = 0.9f, kSparkleSeconds = 0.45f;
    Clip clip = Phrase(Marimba, "E5 G5 A5 C6 - - -", kStep, kRing);
    return Reverb(clip.Add(HomeChord(kChordSeconds) + Sparkle(kSparkleSeconds, 5), kChordAt), kHall);
});

/// A harp-like run up two octaves, and the new ingredient shines.
const Recipe kIngredientUnlock = OneShot("new_IngredientUnlock", [] {
    constexpr float kRunStep = 0.04f, kRunRing = 0.5f, kRunLevel = 0.6f, kAirLevel = 0.12f;
    constexpr float kShineAt = 0.44f, kShineStep = 0.025f, kShineRing = 1, kShineLevel = 0.55f;
    constexpr float kPadSeconds = 0.8f, kPadLevel = 0.3f, kSparkleSeconds = 0.6f;
    Clip clip = Phrase(Pluck, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", kRunStep, kRunRing) * kRunLevel +
                Swish(600, 3000, 0.6f, 6) * kAirLevel;
    clip.Add(Phrase(Bell, "C6 E6 G6", kShineStep, kShineRing) * kShineLevel +
                 Pad(Pitch("G5"), kPadSeconds) * kPadLevel + Sparkle(kSparkleSeconds, 7),
             kShineAt);
    return Reverb(clip, kHall);
});

/// A little call and a bell's answer, as the end of a level is summed up.
const Recipe kEndSequence = OneShot("popUp_end_sequence", [] {
    constexpr float kStep = 0.08f, kRing = 0.25f;
    constexpr float kAnswerAt = 0.48f, kAnswerStep = 0.12f, kAnswerRing = 0.4f, kAnswerLevel = 0.7f;
    Clip clip = Phrase(Marimba, "C5 . E5 . G5", kStep, kRing);
    return Reverb(clip.Add(Phrase(Bell, "D6 C6 - - -", kAnswerStep, kAnswerRing), kAnswerAt, kAnswerLevel), kHall);
});

/// A rising call of flute and marimba, answered by plucked thirds, landing on the home chord.
const Recipe kRankUp = OneShot("rank_up_sequence", [] {
    constexpr float kStep = 0.1f;
    constexpr std::string_view kCall = "G4 C5 E5 G5 - - A5 - - B5 - - C6 - - - - -";
    constexpr float kFluteRing = 0.06f, kFluteLevel = 0.4f, kMarimbaRing = 0.2f, kMarimbaLevel = 0.6f;
    constexpr int kAnswerAt = 3, kChordAt = 12;  ///< Steps.
    constexpr float kAnswerRing = 0.2f, kAnswerLevel = 0.45f;
    constexpr float kChordSeconds = 1.1f, kSparkleSeconds = 0.8f;
    Clip clip = Phrase(Flute, kCall, kStep, kFluteRing) * kFluteLevel +
                Phrase(Marimba, kCall, kStep, kMarimbaRing) * kMarimbaLevel;
    clip.Add(Phrase(Pluck, "E4 - - F4 - - G4 - -", kStep, kAnswerRing) +
                 Phrase(Pluck, "C5 - - C5 - - D5 - -", kStep, kAnswerRing),
             kAnswerAt * kStep, kAnswerLevel);
    return Reverb(clip.Add(HomeChord(kChordSeconds) + Sparkle(kSparkleSeconds, 8), kChordAt * kStep), kHall);
});

}  // namespace
}  // namespace art::sound
