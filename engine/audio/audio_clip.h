#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// An Ogg Vorbis file, or a WAV file of 16-bit PCM, mono or stereo. Loading reads only its header; the samples are
/// read, and decoded, when they are asked for.
class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> Import(const std::string& name);

    /// Seconds. The samples always hold whole frames, one sample for each channel.
    float Length() const {
        return static_cast<float>(sampleCount) / static_cast<float>(channelCount) / static_cast<float>(sampleRate);
    }
    int ChannelCount() const { return channelCount; }
    int SampleRate() const { return sampleRate; }

    /// From the file, with the channels interleaved.
    std::vector<std::int16_t> ReadSamples() const;

private:
    bool ReadHeader();
    bool ReadVorbisHeader();
    std::vector<std::int16_t> DecodeVorbis() const;

    std::string path;
    bool isVorbis = false;
    int channelCount = 0;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
    std::int64_t samplesOffset = 0;
};

}  // namespace engine
