#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/baker/output.h"
#include "art/toolkit/numbers.h"

namespace art {

/// Float RGBA pixels, alpha not multiplied in. Row 0 is v = 0, the bottom. Channels are saved as they are, so a
/// picture meant to be seen holds sRGB.
class Image {
public:
    Image(int width, int height, Vec4 fill = Vec4(0));

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }

    Vec4& At(int x, int y) { return pixels[y * width + x]; }
    const Vec4& At(int x, int y) const { return pixels[y * width + x]; }

    /// Visits every pixel, on several threads, with the texture coordinate of its centre.
    Image& Paint(const std::function<void(Vec2 uv, Vec4& pixel)>& paint);

    /// Bilinear. Beyond 0..1 the edge goes on, or the picture repeats.
    Vec4 Sample(Vec2 uv, bool repeat = false) const;

    /// `factor` times smaller, each pixel the alpha-weighted mean of those it covers.
    Image Shrunk(int factor) const;

    /// Gives transparent pixels the colour of the nearest visible ones, so that filtering leaves no dark fringe.
    Image& BleedColor();

private:
    int width;
    int height;
    std::vector<Vec4> pixels;
};

/// `top` laid over `bottom`.
Vec4 Over(Vec4 top, Vec4 bottom);

struct PictureOptions {
    glm::ivec4 border{0};  ///< Pixels that slicing does not stretch: left, bottom, right, top.
    float pixelsPerUnit = 1;
    bool repeat = false;
    bool mipmaps = true;
    bool bleed = true;  ///< Turn off when the channels are separate masks rather than a colour and its opacity.
};

/// Writes NAME.png, and NAME.meta when the game needs to know more than its defaults.
void SavePicture(const Output& out, std::string_view name, Image image, const PictureOptions& options = {});

}  // namespace art
