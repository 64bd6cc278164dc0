#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A Color in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel From(const Color& color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Row 0 is the bottom one, v = 0.
class Image {
public:
    Image() = default;
    explicit Image(IVec2 size, Pixel fill = {});

    /// Nothing when the bytes are no picture.
    static std::optional<Image> FromPng(std::string_view bytes);
    std::string ToPng() const;
    /// False when the file cannot be written.
    bool SavePng(const std::string& path) const;

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    /// What lies outside this image comes out transparent black.
    Image Crop(IVec2 corner, IVec2 size) const;
    /// Takes `size` and keeps its memory if that is enough, for a picture that is drawn into again and again at
    /// several sizes. What its pixels hold afterwards is undefined.
    void Reshape(IVec2 size);
    /// Replaces pixels with those of `other`, as far as it overlaps.
    void Paste(const Image& other, IVec2 corner);

private:
    IVec2 size{0, 0};
    std::vector<Pixel> pixels;
};

}  // namespace engine
