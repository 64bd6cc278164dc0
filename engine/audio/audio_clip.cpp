#include "engine/audio/audio_clip.h"

#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

struct ChunkHeader {
    bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }

    char tag[4];
    std::uint32_t size;
};

struct Format {
    bool IsSupported() const {
        constexpr int kPlainPcm = 1;
        return encoding == kPlainPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }

    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
bool ReadInto(std::istream& file, T* values, std::size_t count = 1) {
    return file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T))).good();
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Import(const std::string& name) {
    const std::optional<std::string> path = resources::FindFile(name, ".wav");
    if (!path) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = *path;
    if (!clip->ReadHeader()) throw DataError(name + ".wav: not a whole WAV file of 16-bit PCM, mono or stereo");
    return clip;
}

bool AudioClip::ReadHeader() {
    constexpr int kFormTypeSize = 4;
    std::ifstream file(path, std::ios::binary);
    ChunkHeader chunk{};
    if (!ReadInto(file, &chunk) || !chunk.Is("RIFF")) return false;
    file.ignore(kFormTypeSize);

    Format format{};
    while (ReadInto(file, &chunk) && !chunk.Is("data")) {
        const std::int64_t next = std::int64_t{file.tellg()} + chunk.size + chunk.size % 2;
        if (chunk.Is("fmt ")) ReadInto(file, &format);
        file.seekg(next);
    }
    if (!file || !format.IsSupported()) return false;

    channelCount = format.channels;
    sampleRate = format.sampleRate;
    sampleCount = chunk.size / sizeof(std::int16_t) / channelCount * channelCount;
    samplesOffset = file.tellg();
    return sampleCount > 0 && samplesOffset + chunk.size <= static_cast<std::int64_t>(std::filesystem::file_size(path));
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream file(path, std::ios::binary);
    if (!ReadInto(file.seekg(samplesOffset), samples.data(), samples.size()))
        throw DataError(path + ": cannot be read");
    return samples;
}

}  // namespace engine
