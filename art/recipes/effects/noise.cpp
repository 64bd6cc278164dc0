// Noise textures that repeat without a seam.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/fields.h"
#include "art/toolkit/picture/image.h"

namespace art {
namespace {

constexpr int kPixels = 256;

/// Red is the flakes, green a random phase for each flake's twinkle, blue a fine grain.
Image Glitter() {
    constexpr int kCells = 32;
    return Image(kPixels, kPixels).Paint([](Vec2 uv, Vec4& pixel) {
        const Vec2 p = uv * static_cast<float>(kCells);
        const int cell = static_cast<int>(p.y) * kCells + static_cast<int>(p.x);
        const float radius = Lerp(0.1f, 0.3f, Square(Hash(cell, 1)));
        const Vec2 center = 0.5f + (Vec2(Hash(cell, 2), Hash(cell, 3)) - 0.5f) * (0.85f - 2 * radius);
        const float flake = Coverage(Distance(glm::fract(p), center) - radius, 0.08f) * Lerp(0.4f, 1, Hash(cell, 4));
        pixel = Vec4(flake, Hash(cell, 5), Noise(p * 4.0f, kCells * 4), 1);
    });
}

/// Three unrelated clouds, one in each channel.
Image Clouds() {
    return Image(kPixels, kPixels).Paint([](Vec2 uv, Vec4& pixel) {
        pixel = Vec4(0, 0, 0, 1);
        for (int channel = 0; channel < 3; ++channel) {
            float weight = 8.0f / 15;
            for (int period = 4 + channel, octave = 0; octave < 4; ++octave, period *= 2, weight /= 2) {
                pixel[channel] += weight * Noise(uv * static_cast<float>(period) + 0.37f * octave, period);
            }
        }
    });
}

const Recipe kNoise("noise", [](const Output& out) {
    SavePicture(out, "glitter", Glitter(), {.repeat = true});
    SavePicture(out, "noise", Clouds(), {.repeat = true});
});

}  // namespace
}  // namespace art
