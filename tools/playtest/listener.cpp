/*
 * Records the game's mix after each frame, keeps the highest sample and the loudest second of the
 * current attempt, and notes both in decibels on the Observer. The constructor opens the recorder,
 * so it has to run before the first Listen. With a WAV path, each sample is also written to the
 * file, and the destructor goes back to complete the header.
 */
#include "tools/playtest/listener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/audio/loudness.h"
#include "engine/base/service.h"
#include "engine/scene/time.h"

namespace playtest {
namespace {

constexpr int kChannels = 2, kBytesPerSample = 2;
constexpr int kHeaderBytes = 44;
constexpr float kSilence = 1e-6f;  ///< Stands in for a level that made no sound, so that it has decibels.

double Decibels(double amplitude) {
    return engine::Decibels(std::max(amplitude, double{kSilence}));
}

// Writes the value's bytes in the machine's own order, which matches WAV only on a little-endian
// machine.
template <class T>
void Put(std::ostream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Counts single samples, not pairs: 96000 of them make 192000 data bytes and a RIFF size of 44 - 8
// + 192000 = 192036. The length is fixed, so a second call overwrites the first header and leaves
// the samples alone.
void PutHeader(std::ostream& out, std::uint32_t samples) {
    const std::uint32_t dataBytes = samples * kBytesPerSample;
    constexpr std::uint32_t kRate = engine::AudioDevice::kRecordingRate;
    out.seekp(0);
    out.write("RIFF", 4);
    Put<std::uint32_t>(out, kHeaderBytes - 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    Put<std::uint16_t>(out, 1);  // Plain PCM.
    Put<std::uint16_t>(out, kChannels);
    Put<std::uint32_t>(out, kRate);
    Put<std::uint32_t>(out, kRate * kChannels * kBytesPerSample);
    Put<std::uint16_t>(out, kChannels * kBytesPerSample);
    Put<std::uint16_t>(out, kBytesPerSample * 8);
    out.write("data", 4);
    Put<std::uint32_t>(out, dataBytes);
}

}  // namespace

Listener::Listener(const std::string& wavPath) {
    engine::AudioDevice::OpenRecorder();
    if (wavPath.empty()) return;
    wav.open(wavPath, std::ios::binary);
    if (!wav) throw std::runtime_error("cannot write " + wavPath);
    PutHeader(wav, 0);
}

Listener::~Listener() {
    if (wav.is_open()) PutHeader(wav, samplesWritten);
}

void Listener::Listen(Observer& observer) {
    if (observer.Attempts() != attempt) {
        attempt = observer.Attempts();
        peak = 0;
        loudestSecond = 0;
    }
    const std::vector<float> samples = engine::Service<engine::AudioDevice>().Record(engine::time::kRealFrameTime);
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        // Adds the frame's mean square: two samples of 0.5 add 0.25. An empty recording adds
        // nothing and never reaches the division.
        windowEnergy += sample * sample / static_cast<double>(samples.size());
        if (wav.is_open()) Write(sample);
    }
    if (++windowFrames == engine::time::kFramesPerSecond) {
        loudestSecond = std::max(loudestSecond, windowEnergy / windowFrames);
        windowEnergy = 0;
        windowFrames = 0;
    }
    observer.Note("mixPeak", Decibels(peak));
    // The root turns the mean square back into an amplitude, as the peak is.
    observer.Note("mixLoudestSecond", Decibels(std::sqrt(loudestSecond)));
}

void Listener::Write(float sample) {
    constexpr float kFullScale = 32767;
    // Clamped first, as a mix louder than full scale would not fit in 16 bits. 0.5 becomes 16384
    // and -1 becomes -32767.
    Put(wav, static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
    ++samplesWritten;
}

}  // namespace playtest
