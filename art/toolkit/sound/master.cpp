#include "art/toolkit/sound/master.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/toolkit/sound/filter.h"
#include "art/toolkit/sound/vorbis.h"
#include "art/toolkit/sound/wav.h"

namespace art::sound {
namespace {

constexpr float kLowCut = 40, kHighCut = 7000;  ///< Hertz.
constexpr float kLoudness = 0.126f;             ///< -18 dBFS.
constexpr float kCeiling = 0.79f;               ///< -2 dBFS.
constexpr float kListeningSeconds = 0.1f;       ///< About as long as the ear sums a sound up.
constexpr float kSilence = 0.004f;              ///< Share of the peak; -48 dB.
constexpr float kFadeIn = 0.001f;               ///< Seconds.
constexpr float kVorbisQuality = 0.6f;          ///< No difference to hear, at an eighth of the bytes.

Clip Softened(const Clip& clip) {
    return LowPass(HighPass(clip, kLowCut), kHighCut);
}

/// Root mean square of the loudest moment, weighted like the ear: less for bass, more for treble.
float Loudness(const Clip& clip) {
    const std::vector<float> heard = (HighPass(clip, 100) + BandPass(clip, 3000, 0.7f) * 0.5f).samples;
    const std::size_t window = SampleCount(kListeningSeconds);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

/// How a sound is stored. Effects stay exact: they are small, and their ends must meet where they were cut.
enum class Coding { Pcm, Vorbis };

void SaveLevelled(const Output& out, std::string_view name, std::vector<Clip> channels, Coding coding = Coding::Pcm) {
    float overshoot = 0;
    for (const Clip& channel : channels)
        overshoot = std::max({overshoot, Loudness(channel) / kLoudness, channel.Peak() / kCeiling});
    if (!std::isnormal(overshoot)) throw std::runtime_error("the sound is silent");
    for (Clip& channel : channels) channel = channel * (1 / overshoot);
    if (coding == Coding::Vorbis) {
        out.Write(std::string(name) + ".ogg", EncodeVorbis(channels, kVorbisQuality));
    } else {
        out.Write(std::string(name) + ".wav", EncodeWav(channels));
    }
}

/// Cut to a length, with both ends at zero.
Clip Faded(const Clip& clip, float seconds, float fadeOut) {
    return clip.Resized(seconds) * Through({{0, 0}, {kFadeIn, 1}, {seconds - fadeOut, 1}, {seconds, 0}});
}

}  // namespace

void SaveOneShot(const Output& out, std::string_view name, const Clip& clip) {
    const Clip soft = Softened(clip);
    const float silence = soft.Peak() * kSilence;
    std::size_t end = soft.samples.size();
    while (end > 0 && std::abs(soft.samples[end - 1]) < silence) --end;
    SaveLevelled(out, name, {Faded(soft, TimeOf(end), TimeOf(end) / 8)});
}

void SaveLeadIn(const Output& out, std::string_view name, const Clip& clip, float seconds) {
    SaveLevelled(out, name, {Faded(Softened(clip), seconds, 0.004f)});
}

void SaveLoop(const Output& out, std::string_view name, std::vector<Clip> channels, float seconds) {
    for (Clip& channel : channels) channel = Softened(channel).Wrapped(seconds);
    SaveLevelled(out, name, std::move(channels));
}

void SaveMusic(const Output& out, std::string_view name, std::vector<Clip> channels, float seconds) {
    for (Clip& channel : channels) channel = Softened(channel).Wrapped(seconds);
    SaveLevelled(out, name, std::move(channels), Coding::Vorbis);
}

}  // namespace art::sound
