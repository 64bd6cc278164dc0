/*
 * Adds a room's reflections to a dry clip. The clip is stripped of bass and lengthened, fed to
 * eight feedback delays side by side, and their sum passes through four all-pass filters in a row
 * before the dry sound is laid back on top.
 */
#include "art/toolkit/sound/reverb.h"

#include <cmath>

#include "art/toolkit/sound/filter.h"

namespace art::sound {
namespace {

constexpr float kEchoSeconds[] = {0.0233f, 0.0271f, 0.0313f, 0.0359f, 0.0397f, 0.0437f, 0.0479f, 0.0531f};
constexpr float kDiffuserSeconds[] = {0.0113f, 0.0067f, 0.0037f, 0.0017f};
constexpr float kDiffusion = 0.6f;
constexpr float kWallBrightness = 0.65f;  ///< 1 would reflect treble as well as bass.
constexpr float kLowestReflected = 220;   ///< Hertz. Reflected bass is only mud.

/// A train of ever duller echoes, without the sound itself.
Clip Echoes(const Clip& input, float delaySeconds, float decaySeconds) {
    const std::size_t delay = SampleCount(delaySeconds);
    // The loss per trip, chosen so that the trips made in decaySeconds multiply to 0.001, which is
    // -60 dB. A delay of 0.05 over 0.5 seconds gives about 0.5 per trip, and ten trips reach
    // 0.001.
    const float feedback = std::pow(0.001f, delaySeconds / decaySeconds);
    Clip echoes(input.Seconds());
    float dulled = 0;
    for (std::size_t i = delay; i < echoes.samples.size(); ++i) {
        // A one-pole low-pass inside the loop, so treble fades a little more on every trip.
        // Reading `echoes` at i - delay relies on i running upwards.
        dulled += (input.samples[i - delay] + echoes.samples[i - delay] - dulled) * kWallBrightness;
        echoes.samples[i] = dulled * feedback;
    }
    return echoes;
}

/// An all-pass filter: smears echoes without colouring them.
void Diffuse(Clip& clip, float delaySeconds) {
    // A ring buffer whose slot holds what was written one delay ago. The delay must come to at
    // least one sample, or the modulo below divides by zero.
    std::vector<float> line(SampleCount(delaySeconds));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        float& slot = line[i % line.size()];
        const float delayed = slot;
        slot = clip.samples[i] + delayed * kDiffusion;
        clip.samples[i] = delayed - slot * kDiffusion;
    }
}

}  // namespace

Clip Reverb(const Clip& dry, const Room& room) {
    // Echoes returns a clip as long as its input, so the tail's room has to be added beforehand.
    const Clip input = HighPass(dry, kLowestReflected).Resized(dry.Seconds() + room.seconds);
    Clip wet;
    for (const float seconds : kEchoSeconds) wet.Add(Echoes(input, seconds * room.size, room.seconds), 0, room.wet / 3);
    for (const float seconds : kDiffuserSeconds) Diffuse(wet, seconds * room.size);
    return wet + dry;
}

}  // namespace art::sound
