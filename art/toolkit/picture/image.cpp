/*
 * Holds a picture as floats, lets callers paint, sample, shrink and blend it, and encodes it as
 * PNG with an optional JSON sidecar. Colour stays unmultiplied by alpha throughout, so whatever
 * averages or blends pixels has to weigh colour by alpha itself. Saving bleeds colour first, since
 * clear pixels would otherwise keep colours that show up when the picture is filtered.
 */
#include "art/toolkit/picture/image.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace art {
namespace {

/// Anything fainter is saved as fully transparent.
constexpr float kFaintest = 0.5f / 255;

std::string EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 * image.Width() * image.Height());
    // PNG stores the top row first while row 0 here is the bottom, so rows go out in reverse.
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width(); ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                bytes.push_back(static_cast<std::uint8_t>(Clamp01(image.At(x, y)[channel]) * 255 + 0.5f));
            }
        }
    }
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.Width()),
                     .height = static_cast<png_uint_32>(image.Height()),
                     .format = PNG_FORMAT_RGBA};
    // An upper bound to allocate by; the write replaces it with the real length, which the resize
    // then trims to.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, 0);
    if (!png_image_write_to_memory(&header, png.data(), &size, /*convert_to_8_bit=*/0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + header.message);
    }
    png.resize(size);
    return png;
}

std::string Sidecar(const PictureOptions& options) {
    const glm::ivec4& b = options.border;
    return fmt::format(R"({{"border": [{}, {}, {}, {}], "pixelsPerUnit": {}, "wrap": "{}", "mipmaps": {}}})", b[0],
                       b[1], b[2], b[3], options.pixelsPerUnit, options.repeat ? "repeat" : "clamp", options.mipmaps);
}

}  // namespace

Image::Image(int width, int height, Vec4 fill) : width(width), height(height), pixels(width * height, fill) {}

// Rows are shared out among threads, so the callback may write its own pixel but must not change
// shared state unguarded, nor let an exception escape.
Image& Image::Paint(const std::function<void(Vec2, Vec4&)>& paint) {
#pragma omp parallel for schedule(dynamic, 8)
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) paint((Vec2(x, y) + 0.5f) / Size(), At(x, y));
    }
    return *this;
}

Vec4 Image::Sample(Vec2 uv, bool repeat) const {
    // Pixel centres lie at half steps, so the shift puts them on whole numbers: u = 0.5 in a
    // 4-wide picture gives 1.5, midway between columns 1 and 2.
    const Vec2 p = uv * Size() - 0.5f;
    const IVec2 corner(glm::floor(p));
    const auto fit = [repeat](int i, int count) {
        // C++ remainders keep the sign, hence the second one: for -1 of 4, -1 + 4 gives 3.
        return repeat ? (i % count + count) % count : std::clamp(i, 0, count - 1);
    };
    const auto row = [&](int y) {
        return Lerp(At(fit(corner.x, width), y), At(fit(corner.x + 1, width), y), p.x - corner.x);
    };
    return Lerp(row(fit(corner.y, height)), row(fit(corner.y + 1, height)), p.y - corner.y);
}

Image Image::Shrunk(int factor) const {
    Image small(width / factor, height / factor);
    // Rows and columns that do not fill a whole block are dropped: 10 wide by a factor of 4 gives
    // 2, and the last 2 columns go unread.
    for (int y = 0; y < small.height * factor; ++y) {
        for (int x = 0; x < small.width * factor; ++x) {
            const Vec4& pixel = At(x, y);
            small.At(x / factor, y / factor) += Vec4(Vec3(pixel) * pixel.a, pixel.a);
        }
    }
    for (Vec4& sum : small.pixels) {
        // Colour is divided by the summed alpha, opacity by the pixel count: one opaque red pixel
        // among three clear ones gives pure red at 0.25.
        if (sum.a > 0) sum = Vec4(Vec3(sum) / sum.a, sum.a / (factor * factor));
    }
    return small;
}

Image& Image::BleedColor() {
    std::vector<bool> colored(pixels.size());
    std::vector<IVec2> queue;
    for (int i = 0; i < std::ssize(pixels); ++i) {
        // Alpha below this limit rounds to byte 0 on saving, so such a pixel takes a neighbour's
        // colour instead of spreading its own.
        colored[i] = pixels[i].a >= kFaintest;
        if (colored[i]) queue.emplace_back(i % width, i / width);
    }
    // The queue grows as it is read, so colour spreads one step at a time from all visible pixels
    // at once and the nearest arrives first. With no visible pixel it starts empty and the picture
    // stays as it was.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const IVec2 from = queue[next];
        for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            const IVec2 to = from + step;
            if (to.x < 0 || to.y < 0 || to.x >= width || to.y >= height || colored[to.y * width + to.x]) continue;
            colored[to.y * width + to.x] = true;
            At(to.x, to.y) = Vec4(Vec3(At(from.x, from.y)), 0);
            queue.push_back(to);
        }
    }
    return *this;
}

Vec4 Over(Vec4 top, Vec4 bottom) {
    // The share of the bottom that the top lets through: with both at 0.5 it is 0.25, for a total
    // alpha of 0.75.
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return alpha > 0 ? Vec4((Vec3(top) * top.a + Vec3(bottom) * showing) / alpha, alpha) : bottom;
}

void SavePicture(const Output& out, std::string_view name, Image image, const PictureOptions& options) {
    if (options.bleed) image.BleedColor();
    out.Write(fmt::format("{}.png", name), EncodePng(image));
    // Compared as text with the default options. Bleed is not part of that text, so changing it
    // alone writes no sidecar.
    if (const std::string sidecar = Sidecar(options); sidecar != Sidecar({})) {
        out.Write(fmt::format("{}.meta", name), sidecar);
    }
}

}  // namespace art
