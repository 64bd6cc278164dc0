/*
 * Builds a WAV file in memory: a 44-byte header, then the samples of the channels interleaved
 * frame by frame. The first channel sets the frame count, so there must be at least one channel
 * and none may be shorter.
 */
#include "art/toolkit/sound/wav.h"

#include <cmath>
#include <string_view>

namespace art::sound {

std::vector<std::uint8_t> EncodeWav(std::span<const Clip> channels) {
    std::vector<std::uint8_t> bytes;
    const auto text = [&](std::string_view tag) {
        for (const char letter : tag) bytes.push_back(static_cast<std::uint8_t>(letter));
    };
    // Writes the lowest byte first, as RIFF demands: 36 in four bytes is 36, 0, 0, 0.
    const auto number = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const std::size_t frames = channels.front().samples.size();
    const std::size_t frameBytes = channels.size() * 2;

    text("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data chunk
    // header, then the samples.
    number(36 + frames * frameBytes, 4);
    text("WAVEfmt ");
    number(16, 4);  // Size of the format chunk.
    number(1, 2);   // Plain PCM.
    number(channels.size(), 2);
    number(kSampleRate, 4);
    number(kSampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(16, 2);  // Bits in a sample.
    text("data");
    number(frames * frameBytes, 4);
    // A negative sample wraps when made unsigned, and its low two bytes are the two's complement
    // wanted: -1 becomes -32767, stored as 01 80.
    for (std::size_t i = 0; i < frames; ++i)
        for (const Clip& channel : channels)
            number(static_cast<std::size_t>(std::lround(channel.samples[i] * 32767)), 2);
    return bytes;
}

}  // namespace art::sound
