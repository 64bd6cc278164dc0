#include "art/toolkit/sound/vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace art::sound {
namespace {

/// Frames handed to the encoder at a time.
constexpr std::size_t kChunk = 4096;
/// A file holds one stream, so any number will do; a fixed one keeps the bytes the same from bake to bake.
constexpr int kStreamSerial = 1;

/// The encoder's state, freed in the reverse order of making it.
struct Encoder {
    Encoder(int channels, float quality) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, quality) != 0) {
            vorbis_comment_clear(&comment);
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder does not take this sound");
        }
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kStreamSerial);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

std::vector<std::uint8_t> EncodeVorbis(std::span<const Clip> channels, float quality) {
    Encoder encoder(static_cast<int>(channels.size()), quality);
    std::vector<std::uint8_t> bytes;
    ogg_page page;
    const auto keep = [&] {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };

    // The three headers come first, on pages of their own.
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    for (ogg_packet* header : {&identification, &comments, &codebooks}) ogg_stream_packetin(&encoder.stream, header);
    while (ogg_stream_flush(&encoder.stream, &page) != 0) keep();

    // Writing no frames ends the stream, and the last packets follow.
    const std::size_t frames = channels.front().samples.size();
    for (std::size_t start = 0, count = 1; count > 0; start += count) {
        count = std::min(kChunk, frames - start);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
            for (std::size_t c = 0; c < channels.size(); ++c) {
                std::copy_n(channels[c].samples.begin() + static_cast<std::ptrdiff_t>(start), count, buffer[c]);
            }
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
                ogg_stream_packetin(&encoder.stream, &packet);
                while (ogg_stream_pageout(&encoder.stream, &page) != 0) keep();
            }
        }
    }
    while (ogg_stream_flush(&encoder.stream, &page) != 0) keep();
    return bytes;
}

}  // namespace art::sound
