/*
 * Unpacks one Zstandard frame held in memory, growing the result by the library's suggested block
 * size until the decoder reports the frame's end.
 */
#include "engine/assets/decompress.h"

#include <zstd.h>

#include <memory>

namespace engine {

std::optional<std::string> Decompress(std::string_view packed) {
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    ZSTD_inBuffer input{packed.data(), packed.size(), 0};
    std::string bytes;
    while (true) {
        const std::size_t done = bytes.size();
        bytes.resize(done + ZSTD_DStreamOutSize());
        ZSTD_outBuffer output{bytes.data(), bytes.size(), done};
        const std::size_t wanted = ZSTD_decompressStream(stream.get(), &output, &input);
        bytes.resize(output.pos);
        if (wanted == 0) return bytes;
        // With room left in the output and no input left, the decoder can go no further: the frame
        // is cut short.
        if (ZSTD_isError(wanted) || (input.pos == input.size && output.pos < output.size)) return std::nullopt;
    }
}

}  // namespace engine
