#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

Image::Image(IVec2 size, Pixel fill)
    : size(glm::max(size, 0)), pixels(static_cast<std::size_t>(this->size.x) * this->size.y, fill) {}

std::optional<Image> Image::FromPng(std::string_view bytes) {
    IVec2 size;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels);
    if (!decoded) return std::nullopt;
    Image image(size);
    const std::size_t rowBytes = size.x * sizeof(Pixel);
    for (int y = 0; y < size.y; ++y) std::memcpy(&image.At(0, size.y - 1 - y).r, decoded + y * rowBytes, rowBytes);
    stbi_image_free(decoded);
    return image;
}

std::string Image::ToPng() const {
    std::string bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* to, void* data, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
    };
    // A file starts with the top row.
    stbi_write_png_to_func(append, &bytes, size.x, size.y, kChannels, &At(0, size.y - 1), -size.x * kChannels);
    return bytes;
}

bool Image::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    return (file << ToPng()).flush().good();
}

Image Image::Crop(IVec2 corner, IVec2 size) const {
    Image part(size);
    part.Paste(*this, -corner);
    return part;
}

void Image::Reshape(IVec2 size) {
    const std::size_t count = static_cast<std::size_t>(size.x) * size.y;
    // Let go of the old pixels first rather than hold both while they are copied.
    if (count > pixels.capacity()) std::vector<Pixel>().swap(pixels);
    pixels.resize(count);
    this->size = size;
}

void Image::Paste(const Image& other, IVec2 corner) {
    const IVec2 from = glm::max(corner, 0);
    const IVec2 to = glm::min(corner + other.size, size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::copy_n(&other.At(from.x - corner.x, y - corner.y), to.x - from.x, &At(from.x, y));
    }
}

}  // namespace engine
