/*
 * Plays single notes, either as struck modes handed to Ring or as steady tones shaped by an
 * envelope, and Phrase strings them into a line. The functions with the plain pitch-and-seconds
 * signature can be passed to Phrase as its Instrument.
 */
#include "art/toolkit/sound/instruments.h"

#include "art/toolkit/sound/notes.h"
#include "art/toolkit/sound/sources.h"
#include "engine/math/scalar.h"

namespace art::sound {
namespace {

/// The envelope of a note that is held and let go.
Contour Held(float seconds, float attack, float release) {
    return [=](float time) {
        // The second step has its edges reversed, so it falls from 1 to 0 over the last `release`
        // seconds.
        return engine::SmoothStep(0, attack, time) * engine::SmoothStep(seconds, seconds - release, time);
    };
}

}  // namespace

Clip Marimba(float pitch, float seconds) {
    return Ring(pitch, seconds, {{1, 1, 1}, {2, 0.07f, 0.5f}, {3.98f, 0.3f, 0.2f}, {9.2f, 0.07f, 0.06f}});
}

Clip Bell(float pitch, float seconds) {
    return Ring(pitch, seconds,
                {{1, 0.8f, 1}, {1.003f, 0.2f, 1}, {2, 0.2f, 0.6f}, {3.01f, 0.08f, 0.35f}, {5.43f, 0.05f, 0.1f}});
}

Clip Pluck(float pitch, float seconds) {
    constexpr float kPluckedAt = 0.22f;  // Share of the string's length.
    std::vector<Mode> modes;
    // Harmonics with a still point near the plucking place come out weak: for n = 9 the sine is
    // about -0.06, against 0.64 for n = 1. The third figure shrinks from 1.4 to about 0.38 at n =
    // 10.
    for (float n = 1; n <= 10; ++n)
        modes.push_back({n, std::sin(engine::kPi * n * kPluckedAt) / std::pow(n, 1.3f), 1.4f / (0.7f + 0.3f * n)});
    return Ring(pitch, seconds, modes, 0.003f);
}

Clip Bass(float pitch, float seconds) {
    return Ring(pitch, seconds, {{1, 1, 3}, {2, 0.55f, 1.8f}, {3, 0.25f, 1}, {4, 0.12f, 0.6f}, {5, 0.05f, 0.4f}},
                0.008f);
}

Clip Flute(float pitch, float seconds) {
    const auto vibrato = [pitch](float time) {
        // The wobble sets in between 0.12 and 0.4 seconds, so the attack is steady; at 440 Hz it
        // then reaches 2.2 Hz either way.
        return pitch * (1 + 0.005f * engine::SmoothStep(0.12f, 0.4f, time) * std::sin(engine::kTau * 5.2f * time));
    };
    // The fixed seed gives equal notes equal breath.
    const Clip breath = Noise(seconds, pitch * 2, 4, 1) * Strike(0.02f, seconds) * 0.08f;
    return (Tone(seconds, vibrato, {1, 0.18f, 0.09f, 0.02f}) + breath) * Held(seconds, 0.035f, 0.12f) *
           Glide(1, 0.7f, seconds);
}

Clip Pad(float pitch, float seconds) {
    const std::vector<float> harmonics = {0.5f, 0.16f, 0.06f};
    // The slight detuning makes the two tones beat slowly, about 1.3 times a second at 440 Hz.
    return (Tone(seconds, pitch * 0.999f, harmonics) + Tone(seconds, pitch * 1.002f, harmonics) * 0.5f) *
           Held(seconds, seconds * 0.2f, seconds * 0.3f);
}

Clip Phrase(Instrument instrument, std::string_view line, float stepSeconds, float ring) {
    Clip clip;
    // At 0.25 seconds a step with a ring of 0.3, a note of length 2 on step 4 starts at 1 second
    // and is asked to last 0.8, overlapping what follows. Add lengthens the clip as needed, so the
    // total need not be known beforehand.
    for (const Note& note : ReadNotes(line))
        clip.Add(instrument(note.pitch, note.length * stepSeconds + ring), note.step * stepSeconds);
    return clip;
}

}  // namespace art::sound
