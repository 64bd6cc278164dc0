// Buttons, popups and counters: short, round and tuned.

#include "art/recipes/sounds/sound_recipe.h"

namespace art::sound {
namespace {

constexpr float kTapSeconds = 0.05f, kTapLevel = 0.5f;  ///< The knock under a button's note.

/// Every button. Higher and drier than the chime of something done, so that the two are not mistaken.
const Recipe kMenuClick = OneShot("MenuClick", [] {
    constexpr float kRing = 0.07f;
    return Marimba(Pitch("E6"), kRing) + Knock(Pitch("G5"), kTapSeconds) * kTapLevel;
});

/// A bubble that rises a twelfth and bursts.
const Recipe kPop = OneShot("Pop", [] {
    constexpr float kSeconds = 0.13f, kRise = 0.035f, kSecondHarmonic = 0.1f, kAttack = 0.003f;
    constexpr float kBurstPitch = 1500, kBurstSeconds = 0.012f, kBurstLevel = 0.2f;
    constexpr Room kClose{.wet = 0.06f, .seconds = 0.25f};
    const Clip bubble =
        Tone(kSeconds, Glide(Pitch("C4"), Pitch("G5"), kRise), {1, kSecondHarmonic}) * Strike(kAttack, kSeconds);
    return Reverb(bubble + Burst(kBurstPitch, kBurstSeconds, 1) * kBurstLevel, kClose);
});

constexpr float kChimeStep = 0.06f, kChimeRing = 0.22f;  ///< Seconds between the notes of a chime, and its ring.

/// Something done: a fourth up.
const Recipe kBleep = OneShot("Bleep", [] { return Reverb(Phrase(Marimba, "G5 C6", kChimeStep, kChimeRing)); });

// A popup slides in on a swish and a rising arpeggio, and out on a falling one.
constexpr float kSlideLevel = 0.3f;

const Recipe kPopupOpen = OneShot("PopupOpen", [] {
    constexpr float kSlide = 0.2f, kNotesAt = 0.02f, kStep = 0.045f, kRing = 0.2f;
    const Clip slide = Swish(500, 2000, kSlide, 2) * kSlideLevel;
    return Reverb(Clip(slide).Add(Phrase(Marimba, "C5 E5 G5", kStep, kRing), kNotesAt));
});

const Recipe kPopupClose = OneShot("PopupClose", [] {
    constexpr float kSlide = 0.18f, kStep = 0.04f, kRing = 0.14f;
    return Reverb(Swish(1500, 400, kSlide, 3) * kSlideLevel + Phrase(Marimba, "E5 C5 G4", kStep, kRing));
});

/// Something new pops up, and shines.
const Recipe kPopUpNew = OneShot("pop_upNew", [] {
    constexpr float kBubbleSeconds = 0.09f, kBubbleRise = 3;
    constexpr float kShineAt = 0.045f, kShineSeconds = 0.35f, kShineLevel = 0.5f;
    const Clip bubble = Bubble(Pitch("G4"), kBubbleSeconds, kBubbleRise);
    return Reverb(Clip(bubble).Add(Bell(Pitch("E6"), kShineSeconds), kShineAt, kShineLevel));
});

/// A sponsor's card flies in with a flourish of bells.
const Recipe kWooshSponsor = OneShot("woosh_sponsor", [] {
    constexpr float kSeconds = 0.55f, kFastest = 0.25f, kAirSharpness = 2;
    constexpr float kBellsAt = 0.22f, kBellStep = 0.05f, kBellRing = 0.3f, kBellLevel = 0.3f;
    const Clip air =
        Noise(kSeconds, Through({{0, 350}, {kFastest, 1800}, {kSeconds, 800}}), kAirSharpness, 4) * Swell(kSeconds);
    return Reverb(Clip(air).Add(Phrase(Bell, "G5 C6 E6", kBellStep, kBellRing), kBellsAt, kBellLevel));
});

/// The blades close with a click and open again: crisp, but rounded off so that neither click stings.
const Recipe kCameraShutter = OneShot("CameraShutter", [] {
    constexpr float kCloseSeconds = 0.03f, kCloseBurst = 2400, kCloseBurstSeconds = 0.04f;
    constexpr float kWindAt = 0.015f, kWindSeconds = 0.07f, kWindLevel = 0.2f;
    constexpr float kOpenAt = 0.085f, kOpenSeconds = 0.06f, kOpenBurst = 1800, kOpenBurstSeconds = 0.07f;
    constexpr float kRoundedOff = 3500;  ///< Hertz.
    const Clip clip = (Knock(Pitch("F6"), kCloseSeconds) + Burst(kCloseBurst, kCloseBurstSeconds, 5))
                          .Add(Swish(1800, 2600, kWindSeconds, 6), kWindAt, kWindLevel)
                          .Add(Knock(Pitch("A5"), kOpenSeconds) + Burst(kOpenBurst, kOpenBurstSeconds, 7), kOpenAt);
    return LowPass(clip, kRoundedOff);
});

/// Coins tumbling for as long as the money counts up.
const Recipe kScoreCount = Loop("ScoreCount", 0.56f, [](float seconds) {
    constexpr int kCoins = 8;
    constexpr float kRing = 0.08f;
    return Phrase(Clink, "C6 E6 G6 E6 D6 G6 A6 E6", seconds / kCoins, kRing);
});

/// Despite its name it plays once for each count, which lasts 0.7 s: a run up the scale that swells as it climbs.
const Recipe kScoreCounter = OneShot("score_counter_loop", [] {
    constexpr float kStep = 0.055f, kRing = 0.06f, kFirstLevel = 0.7f, kSwellSeconds = 0.6f;
    return Phrase(Marimba, "C5 D5 E5 G5 E5 G5 A5 C6 A5 C6 D6 E6", kStep, kRing) * Glide(kFirstLevel, 1, kSwellSeconds);
});

}  // namespace
}  // namespace art::sound
