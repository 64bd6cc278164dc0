#include "engine/render/image.h"

#include <png.h>
#include <stb/stb_image.h>

#include <csetjmp>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr int kChannels = 4;

void AppendToString(png_structp png, png_bytep data, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), count);
}

/// Encodes a row at a time, top row first, so that no filtered copy of the whole picture is held beside it. False
/// when the encoder reports an error, which it does by jumping back here: nothing here needs unwinding.
bool EncodePng(const Image& image, std::string* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendToString, nullptr);
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = image.Height() - 1; y >= 0; --y) png_write_row(png, &image.At(0, y).r);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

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
    if (IsEmpty() || !EncodePng(*this, &bytes)) return {};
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
