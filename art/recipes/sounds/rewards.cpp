// Fanfares, from a finished step up to a new rank.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr Room kHall{.wet = 0.25f, .seconds = 1};

/// Glitter that thins out.
Clip Sparkle(float seconds, std::uint32_t seed) {
    return Scatter(seconds, static_cast<int>(seconds * 18), seed, Twinkles(7, 12)) * Glide(0.22f, 0.05f, seconds);
}

/// The home chord, strummed over its bass note.
Clip HomeChord(float seconds) {
    return Phrase(Pluck, "C4 G4 C5 E5", 0.014f, seconds) * 0.5f + Bass(Pitch("C3"), seconds * 0.7f) * 0.4f;
}

const Recipe kCollect = OneShot("Collect", [] {
    return Reverb(Phrase(Bell, "G5 C6 E6 G6 - - -", 0.05f, 0.4f) + Marimba(Pitch("C5"), 0.25f) * 0.6f);
});

const Recipe kClaimDouble = OneShot("Claim_x2", [] {
    return Reverb(Phrase(Clink, "G5 C6 - . C6 G6 - - -", 0.06f, 0.3f).Add(Sparkle(0.35f, 1), 0.3f));
});

/// Opens with the pop of a flash, since it plays as the photo is taken.
const Recipe kWin = OneShot("Win", [] {
    Clip clip = (Burst(2600, 0.05f, 2) * 0.9f).Add(Knock(1000, 0.04f) + Burst(2400, 0.3f, 3) * 0.6f, 0.06f, 0.7f);
    clip.Add(Phrase(Marimba, "G4 C5 E5 G5 - E5 G5 - C6 - - -", 0.085f, 0.3f), 0.1f);
    clip.Add(HomeChord(1.1f) + Phrase(Bell, "E6 G6", 0.03f, 1) * 0.25f + Sparkle(0.7f, 4), 0.78f);
    return Reverb(clip, kHall);
});

const Recipe kWinNoFlash = OneShot("WinNoFlash", [] {
    Clip clip = Phrase(Marimba, "E5 G5 A5 C6 - - -", 0.09f, 0.3f);
    return Reverb(clip.Add(HomeChord(0.9f) + Sparkle(0.45f, 5), 0.27f), kHall);
});

const Recipe kIngredientUnlock = OneShot("new_IngredientUnlock", [] {
    Clip clip = Phrase(Pluck, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.04f, 0.5f) * 0.6f + Swish(600, 3000, 0.6f, 6) * 0.12f;
    clip.Add(Phrase(Bell, "C6 E6 G6", 0.025f, 1) * 0.55f + Pad(Pitch("G5"), 0.8f) * 0.3f + Sparkle(0.6f, 7), 0.44f);
    return Reverb(clip, kHall);
});

const Recipe kEndSequence = OneShot("popUp_end_sequence", [] {
    Clip clip = Phrase(Marimba, "C5 . E5 . G5", 0.08f, 0.25f);
    return Reverb(clip.Add(Phrase(Bell, "D6 C6 - - -", 0.12f, 0.4f), 0.48f, 0.7f), kHall);
});

const Recipe kRankUp = OneShot("rank_up_sequence", [] {
    constexpr float kStep = 0.1f;
    constexpr std::string_view kCall = "G4 C5 E5 G5 - - A5 - - B5 - - C6 - - - - -";
    Clip clip = Phrase(Flute, kCall, kStep, 0.06f) * 0.4f + Phrase(Marimba, kCall, kStep, 0.2f) * 0.6f;
    clip.Add(Phrase(Pluck, "E4 - - F4 - - G4 - -", kStep, 0.2f) + Phrase(Pluck, "C5 - - C5 - - D5 - -", kStep, 0.2f),
             3 * kStep, 0.45f);
    return Reverb(clip.Add(HomeChord(1.1f) + Sparkle(0.8f, 8), 12 * kStep), kHall);
});

}  // namespace
}  // namespace art::sound
