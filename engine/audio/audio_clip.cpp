/*
 * Opens Ogg Vorbis and WAV files as audio clips of 16-bit samples. Import checks the file and
 * records its path, channels, rate and sample count, but keeps no audio. ReadSamples goes back to
 * that path on each call and relies on those numbers, so the file must stay unchanged for as long
 * as the clip is used.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

// Filled straight from the file's bytes, so the order and widths of the fields must stay as they
// are.
struct ChunkHeader {
    bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }

    char tag[4];
    std::uint32_t size;
};

// The 16 bytes common to "fmt " chunks, read in the same raw way. A longer chunk's extra bytes are
// skipped by the caller.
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
    // A short read sets the stream's fail bit, so this is true only when every value arrived.
    return file.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T))).good();
}

std::string ReadWhole(const std::string& path) {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    std::ifstream file(path, std::ios::binary);
    std::string bytes(failed ? 0 : size, '\0');
    if (failed || !file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw DataError(path + ": cannot be read");
    }
    return bytes;
}

const unsigned char* Unsigned(const std::string& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// Closes a decoder however its reading ends.
struct VorbisFile {
    // The decoder reads from `bytes` without copying it, so the string must outlive this object.
    // Both users declare it just before.
    explicit VorbisFile(const std::string& bytes)
        : decoder(stb_vorbis_open_memory(Unsigned(bytes), static_cast<int>(bytes.size()), &error, nullptr)) {}
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    // The decoder is null when opening failed, which stb_vorbis_close accepts.
    ~VorbisFile() { stb_vorbis_close(decoder); }

    int error = 0;
    stb_vorbis* decoder;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Import(const std::string& name) {
    // Within one folder, Ogg is preferred to WAV.
    const std::optional<std::string> path = resources::FindFile(name, {".ogg", ".wav"});
    if (!path) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = *path;
    clip->isVorbis = path->ends_with(".ogg");
    if (clip->isVorbis && !clip->ReadVorbisHeader()) throw DataError(name + ".ogg: not a whole Ogg Vorbis file");
    if (!clip->isVorbis && !clip->ReadHeader()) {
        throw DataError(name + ".wav: not a whole WAV file of 16-bit PCM, mono or stereo");
    }
    return clip;
}

bool AudioClip::ReadVorbisHeader() {
    const std::string bytes = ReadWhole(path);
    const VorbisFile file(bytes);
    if (!file.decoder) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(file.decoder);
    channelCount = info.channels;
    sampleRate = static_cast<int>(info.sample_rate);
    // The library counts per channel, while sampleCount covers all channels: 44100 stereo frames
    // make 88200. Widening first keeps the product from overflowing 32 bits.
    sampleCount = std::size_t{stb_vorbis_stream_length_in_samples(file.decoder)} * channelCount;
    return (channelCount == 1 || channelCount == 2) && sampleRate > 0 && sampleCount > 0;
}

std::vector<std::int16_t> AudioClip::DecodeVorbis() const {
    const std::string bytes = ReadWhole(path);
    const VorbisFile file(bytes);
    std::vector<std::int16_t> samples(sampleCount);
    // The last argument is the room in single values, but the result is in frames, hence the
    // multiplication below.
    const int frames = file.decoder ? stb_vorbis_get_samples_short_interleaved(
                                          file.decoder, channelCount, samples.data(), static_cast<int>(samples.size()))
                                    : 0;
    // Fewer frames than Import counted, or no decoder at all, means the file no longer decodes in
    // full.
    if (static_cast<std::size_t>(frames) * channelCount != sampleCount) throw DataError(path + ": is damaged");
    return samples;
}

bool AudioClip::ReadHeader() {
    constexpr int kFormTypeSize = 4;
    std::ifstream file(path, std::ios::binary);
    ChunkHeader chunk{};
    if (!ReadInto(file, &chunk) || !chunk.Is("RIFF")) return false;
    file.ignore(kFormTypeSize);

    Format format{};
    // Ends with the stream on the first byte of audio. A "fmt " chunk has to come before that, or
    // format is still all zeros and is refused below.
    while (ReadInto(file, &chunk) && !chunk.Is("data")) {
        // Chunks are padded to an even length: one of 5 bytes starting at 20 is followed by the
        // next header at 26. The position is taken before the chunk is read, so the seek lands
        // there however much was used.
        const std::int64_t next = std::int64_t{file.tellg()} + chunk.size + chunk.size % 2;
        if (chunk.Is("fmt ")) ReadInto(file, &format);
        file.seekg(next);
    }
    if (!file || !format.IsSupported()) return false;

    channelCount = format.channels;
    sampleRate = format.sampleRate;
    // Rounds down to whole frames: 10 bytes of stereo hold 5 values, of which 4 are kept. The
    // format check above rules out division by zero.
    sampleCount = chunk.size / sizeof(std::int16_t) / channelCount * channelCount;
    samplesOffset = file.tellg();
    // A header that promises more audio than the file holds is refused here, before ReadSamples
    // depends on it.
    return sampleCount > 0 && samplesOffset + chunk.size <= static_cast<std::int64_t>(std::filesystem::file_size(path));
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    if (isVorbis) return DecodeVorbis();
    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream file(path, std::ios::binary);
    if (!ReadInto(file.seekg(samplesOffset), samples.data(), samples.size()))
        throw DataError(path + ": cannot be read");
    return samples;
}

}  // namespace engine
