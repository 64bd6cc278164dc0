/*
 * Packs arrays of floats and a JSON description into the bytes of one binary glTF file.
 * AddAccessor encodes numbers at the end of the shared buffer and describes them with a view and
 * an accessor, whose index the caller puts into its own JSON. AddRange amends such an accessor
 * afterwards. Bytes comes last and wraps the JSON and the buffer in chunks.
 */
#include "art/toolkit/mesh/glb_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {
namespace {

constexpr std::uint32_t kFileMagic = 0x46546C67;
constexpr std::uint32_t kFileVersion = 2;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinaryChunk = 0x004E4942;
constexpr int kComponentTypes[] = {5126, 5123, 5121, 5123, 5125};  ///< In the order of GlbFile::Storage.

template <class T>
void Put(std::vector<std::uint8_t>& bytes, T value) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(first[i]);
}

void PutAs(std::vector<std::uint8_t>& bytes, float value, GlbFile::Storage storage) {
    // Stops NaN and infinity before the conversions to whole numbers, which are undefined for
    // them.
    if (!std::isfinite(value)) throw std::runtime_error("a mesh holds a value that is not a number");
    switch (storage) {
        case GlbFile::Storage::Float: return Put(bytes, value);
        // Needs a value in 0..1: 0.5 becomes 32767.5, which rounds to 32768.
        case GlbFile::Storage::Fraction16: return Put<std::uint16_t>(bytes, std::lround(value * 65535));
        case GlbFile::Storage::Whole8: return Put<std::uint8_t>(bytes, value);
        case GlbFile::Storage::Whole16: return Put<std::uint16_t>(bytes, value);
        case GlbFile::Storage::Whole32: return Put<std::uint32_t>(bytes, value);
    }
}

void Align(std::vector<std::uint8_t>& bytes, std::uint8_t filler = 0) {
    while (bytes.size() % 4 != 0) bytes.push_back(filler);
}

// The length is that of the content alone, without these 8 bytes of header, so the content must
// already be padded.
void PutChunk(std::vector<std::uint8_t>& bytes, std::uint32_t type, const std::vector<std::uint8_t>& content) {
    Put<std::uint32_t>(bytes, content.size());
    Put(bytes, type);
    bytes.insert(bytes.end(), content.begin(), content.end());
}

std::string TypeName(int width) {
    if (width == 1) return "SCALAR";
    return width == 16 ? "MAT4" : "VEC" + std::to_string(width);
}

}  // namespace

int GlbFile::AddAccessor(std::span<const float> values, int width, Storage storage, Use use) {
    const std::size_t start = buffer.size();
    const std::size_t count = values.size() / width;
    for (std::size_t i = 0; i < values.size(); ++i) {
        PutAs(buffer, values[i], storage);
        // Vertex elements must start on multiples of four: three 16-bit fractions fill 6 bytes and
        // get 2 of padding, a stride of 8.
        if (use == Use::Vertices && (i + 1) % width == 0) Align(buffer);
    }
    nlohmann::json view{{"buffer", 0}, {"byteOffset", start}, {"byteLength", buffer.size() - start}};
    if (use != Use::Other) view["target"] = static_cast<int>(use);
    if (use == Use::Vertices) view["byteStride"] = (buffer.size() - start) / count;
    // Comes after byteLength is taken, so three 16-bit indices count as 6 bytes, yet the next view
    // starts on a multiple of four.
    Align(buffer);

    nlohmann::json accessor{{"bufferView", Append("bufferViews", view)},
                            {"componentType", kComponentTypes[static_cast<int>(storage)]},
                            {"count", count},
                            {"type", TypeName(width)}};
    if (storage == Storage::Fraction16) accessor["normalized"] = true;
    return Append("accessors", accessor);
}

void GlbFile::AddRange(int accessor, std::span<const float> values, int width) {
    // The first element is the starting guess, so `values` must hold at least one.
    std::vector<float> least(values.begin(), values.begin() + width);
    std::vector<float> greatest = least;
    for (std::size_t i = 0; i < values.size(); ++i) {
        least[i % width] = std::min(least[i % width], values[i]);
        greatest[i % width] = std::max(greatest[i % width], values[i]);
    }
    json["accessors"][accessor]["min"] = least;
    json["accessors"][accessor]["max"] = greatest;
}

int GlbFile::Append(const char* list, nlohmann::json entry) {
    json[list].push_back(std::move(entry));
    return json[list].size() - 1;
}

std::vector<std::uint8_t> GlbFile::Bytes() const {
    nlohmann::json whole = json;
    // Goes into the copy, so that a second call does not list the buffer twice.
    if (!buffer.empty()) whole["buffers"].push_back({{"byteLength", buffer.size()}});
    const std::string text = whole.dump();
    std::vector<std::uint8_t> description(text.begin(), text.end());
    Align(description, ' ');

    std::vector<std::uint8_t> chunks;
    PutChunk(chunks, kJsonChunk, description);
    if (!buffer.empty()) PutChunk(chunks, kBinaryChunk, buffer);

    std::vector<std::uint8_t> bytes;
    Put(bytes, kFileMagic);
    Put(bytes, kFileVersion);
    // The length includes this 12-byte header: 100 bytes of JSON and 40 of buffer give 12 + 108 +
    // 48 = 168.
    Put<std::uint32_t>(bytes, 3 * sizeof(std::uint32_t) + chunks.size());
    bytes.insert(bytes.end(), chunks.begin(), chunks.end());
    return bytes;
}

}  // namespace art
