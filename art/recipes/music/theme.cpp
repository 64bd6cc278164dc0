// The theme: sixteen lightly swung bars in C. A marimba hops through the verse over a strummed ukulele; a flute takes
// the bridge over picked strings and a pad. Lines are written in eighth notes, eight to a bar.

#include "art/baker/recipe.h"
#include "art/toolkit/sound/foley.h"
#include "art/toolkit/sound/instruments.h"
#include "art/toolkit/sound/master.h"
#include "art/toolkit/sound/notes.h"
#include "art/toolkit/sound/reverb.h"
#include "art/toolkit/sound/sources.h"
#include "engine/math/scalar.h"

namespace art::sound {
namespace {

constexpr float kBeatsPerMinute = 104;
// A step is an eighth note, half a beat, so this is 60 seconds halved over the beats: about 0.288.
constexpr float kStepSeconds = 30 / kBeatsPerMinute;
constexpr float kSwing = 0.18f;  ///< How late the off-beats come, in steps.
constexpr int kStepsPerBar = 8, kBars = 16, kBridgeBar = 8;

constexpr std::string_view kVerse =
    "E5 G5 .  G5 A5 G5 E5 .  | C5 E5 .  E5 -  .  D5 C5 | D5 F5 .  F5 A5 G5 F5 .  | E5 -  D5 -  .  .  C5 D5 | "
    "E5 G5 .  G5 A5 G5 E5 .  | A5 C6 .  A5 -  .  G5 E5 | F5 .  E5 D5 .  B4 D5 .  | C5 -  -  .  .  .  .  .  ";
constexpr std::string_view kBridge =
    "A5 -  -  G5 A5 -  C6 -  | B5 -  -  A5 G5 -  D5 -  | G5 -  -  E5 G5 -  B5 -  | A5 -  -  G5 E5 -  -  .  | "
    "F5 -  -  E5 F5 -  A5 -  | G5 -  -  E5 C5 -  E5 -  | D5 -  C5 D5 -  F5 A5 -  | G5 -  -  -  .  .  .  .  ";
// The bass is written for all sixteen bars, while the verse and the bridge have eight each, so the
// bass line is the one to extend if kBars grows.
constexpr std::string_view kBassLine =
    "C3 -  -  C3 G2 -  B2 -  | A2 -  -  A2 E2 -  E3 -  | D3 -  -  D3 A2 -  F2 -  | G2 -  -  G2 A2 -  B2 -  | "
    "C3 -  -  C3 G2 -  B2 -  | A2 -  -  A2 C3 -  E3 -  | D3 -  -  A2 G2 -  B2 -  | C3 -  -  G2 C3 -  E2 -  | "
    "F2 -  -  -  -  C3 F2 -  | G2 -  -  -  -  D3 G2 -  | E2 -  -  -  -  B2 G2 -  | A2 -  -  -  -  A2 C3 -  | "
    "D3 -  -  D3 A2 -  D3 -  | E3 -  -  E3 C3 -  E2 -  | F2 -  -  F2 A2 -  C3 -  | G2 -  -  G2 A2 -  B2 -  ";

/// Four-string chords, two to a bar.
constexpr std::string_view kC = "G3 C4 E4 G4", kAm = "A3 C4 E4 G4", kDm = "A3 C4 F4 A4", kG = "G3 B3 D4 G4",
                           kG7 = "G3 B3 F4 G4", kF = "A3 C4 F4 C5", kEm = "G3 B3 E4 B4";
// The rows are the verse and the bridge. The entry is step * 2 / kStepsPerBar: step 100, halfway
// through bar 12, gives 25.
constexpr std::string_view kChords[kBars * 2] = {
    kC, kC, kAm, kAm, kDm, kDm, kG,  kG,  kC,  kC,  kAm, kAm, kDm, kG7, kC, kC,
    kF, kF, kG,  kG,  kEm, kEm, kAm, kAm, kDm, kDm, kC,  kC,  kF,  kF,  kG, kG7,
};

/// Where a player stands and how strongly they play.
struct Seat {
    float gain;
    float pan;  ///< From -1 (left) to 1 (right).
};

/// The two channels that everybody plays into.
class Band {
public:
    void Play(const Clip& sound, int step, Seat seat) {
        // Only odd steps are late. Step 3 sounds at 3.18 steps, about 0.92 seconds, while step 4
        // is on time.
        const float time = (step + (step % 2) * kSwing) * kStepSeconds;
        // Each note is up to 12 percent softer at random, and the off-beats are softer again by a
        // fixed share, so repeated notes do not sound alike.
        const float gain = seat.gain * touch.Between(0.88f, 1) * (step % 2 == 0 ? 1 : 0.88f);
        // The pan becomes an angle from 0 to a quarter turn. The squares of cosine and sine add up
        // to 1, so a player is equally loud anywhere: in the middle each side gets about 0.71.
        const float angle = (seat.pan + 1) * engine::kPi / 4;
        left.Add(sound, time, gain * std::cos(angle));
        right.Add(sound, time, gain * std::sin(angle));
    }

    /// Each note rings for `ring` seconds past its written length.
    void PlayLine(Instrument instrument, std::string_view line, int bar, float ring, Seat seat) {
        for (const Note& note : ReadNotes(line))
            Play(instrument(note.pitch, note.length * kStepSeconds + ring), bar * kStepsPerBar + note.step, seat);
    }

    std::vector<Clip> Recording() const {
        // The right channel's reverb has a slightly different size, so the echoes of the two sides
        // do not match and the room sounds wide.
        return {Reverb(left, {.wet = 0.24f, .seconds = 1.3f}),
                Reverb(right, {.wet = 0.24f, .seconds = 1.3f, .size = 1.09f})};
    }

private:
    Clip left, right;
    // One run of numbers serves the whole band, so an added or moved Play call changes the touch
    // of the notes played after it.
    Dice touch{1};
};

void PlayTune(Band& band) {
    band.PlayLine(Marimba, kVerse, 0, 0.4f, {0.78f, 0.1f});
    band.PlayLine(Flute, kBridge, kBridgeBar, 0.03f, {0.28f, -0.1f});
    // The marimba doubles the flute's tune, quietly enough to add only an attack to its notes.
    band.PlayLine(Marimba, kBridge, kBridgeBar, 0.1f, {0.25f, 0.1f});
    // The last three steps climb towards E5, the note on which the verse opens.
    band.PlayLine(Marimba, ". . . . . G4 C5 D5", kBars - 1, 0.3f, {0.7f, 0.1f});

    // Bells answer in the gaps that the tune leaves.
    constexpr Seat kBells{0.25f, 0.55f};
    band.PlayLine(Bell, ". . . B5 D6 G6", 3, 0.7f, kBells);
    band.PlayLine(Bell, ". . . G6 E6 C6 D6 E6", 7, 0.7f, kBells);
    band.PlayLine(Bell, ". . . . . C6 E6 A6", 11, 0.7f, kBells);
    band.PlayLine(Bell, ". . G6 D6 B5", 15, 0.7f, kBells);
}

// The strings are taken by value because an upward strum reverses them.
Clip Strum(std::vector<Note> strings, bool upwards) {
    constexpr float kBetweenStrings = 0.009f;
    if (upwards) std::ranges::reverse(strings);
    Clip strum;
    for (std::size_t i = 0; i < strings.size(); ++i)
        strum.Add(Pluck(strings[i].pitch, upwards ? 0.4f : 0.6f), i * kBetweenStrings, upwards ? 0.7f : 1);
    return strum;
}

void PlayChords(Band& band) {
    // One sign for each step of the bar: down, up or a dot for none. The downs fall on even steps
    // and the ups on odd ones, as a steadily moving hand would play them.
    constexpr std::string_view kStrumming = "d.du.udu";
    // These are places in the chord, from 0 to 3, so every chord has to have four strings.
    constexpr int kPicking[kStepsPerBar] = {0, 2, 1, 3, 0, 2, 3, 1};
    for (int step = 0; step < kBars * kStepsPerBar; ++step) {
        const int bar = step / kStepsPerBar, inBar = step % kStepsPerBar;
        const std::vector<Note> strings = ReadNotes(kChords[step * 2 / kStepsPerBar]);
        // Only the first half of the bridge is picked. The strumming returns in bar 12, while the
        // pad goes on to the end.
        const bool picked = bar >= kBridgeBar && bar < kBridgeBar + 4;
        if (picked) {
            band.Play(Pluck(strings[kPicking[inBar]].pitch, 1), step, {0.48f, -0.45f});
        } else if (kStrumming[inBar] != '.') {
            band.Play(Strum(strings, kStrumming[inBar] == 'u'), step, {0.27f, -0.45f});
        }
        // From here on there is only the pad, which starts once at the head of each bridge bar. It
        // takes the bar's first chord, so the change to kG7 in the last bar is left to the
        // ukulele.
        if (bar < kBridgeBar || inBar != 0) continue;
        for (const Note& string : strings)
            band.Play(Pad(string.pitch, (kStepsPerBar + 1) * kStepSeconds), step, {0.085f, 0.5f});
    }
}

void PlayPercussion(Band& band) {
    for (int step = 0; step < kBars * kStepsPerBar; ++step) {
        const int bar = step / kStepsPerBar, inBar = step % kStepsPerBar;
        const Clip shaker = Noise(0.1f, 4800, 1.6f, step) * Strike(0.014f, 0.1f);
        // The shaker leans on the off-beats: even after Play has softened them, 0.23 comes to
        // about 0.2 against 0.14.
        band.Play(shaker, step, {step % 2 == 0 ? 0.14f : 0.23f, 0.45f});
        // The thud falls on the first and third beats, and the clap-like burst below on the second
        // and fourth.
        if (inBar % 4 == 0) band.Play(Thud(58, 0.18f), step, {0.36f, 0});
        if (inBar % 4 == 2)
            band.Play(Burst(1900, 0.07f, step) + Knock(Pitch("G5"), 0.04f) * 0.5f, step, {0.2f, -0.15f});
        // Two rising bubbles close each group of four bars, in bars 3, 7, 11 and 15 counted from
        // 0.
        if (bar % 4 == 3 && inBar >= 6) band.Play(Bubble(Pitch(inBar == 6 ? "G4" : "C5"), 0.1f), step, {0.22f, -0.6f});
    }
}

const Recipe kTheme("BG_Music", [](const Output& out) {
    Band band;
    PlayTune(band);
    PlayChords(band);
    band.PlayLine(Bass, kBassLine, 0, 0, {0.42f, 0});
    PlayPercussion(band);
    // The length is that of the written music, 128 steps or about 36.9 seconds. Sounds go on
    // beyond it: the last bar's pad alone ends a step later.
    SaveMusic(out, "BG_Music", band.Recording(), kBars * kStepsPerBar * kStepSeconds);
});

}  // namespace
}  // namespace art::sound
