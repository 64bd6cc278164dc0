// The patterns that the mix and the poured product are drawn with.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/fields.h"
#include "art/toolkit/picture/image.h"

namespace art {
namespace {

/// How much of an ingredient must be in the bowl before it covers `p`: a dollop first, and then drops round it.
float Dollop(Vec2 p, int slot) {
    const Vec2 middle = Direction(100 + 125.0f * slot) * (slot == 0 ? 0.08f : 0.3f);
    const Vec2 away = p - middle;
    const float angle = std::atan2(away.y, away.x);
    const float lobes = 1 + 0.06f * std::sin(5 * angle + 2 * slot) + 0.08f * std::sin(3 * angle + 1 + slot);
    float needed = Length(away) / ((slot == 0 ? 0.48f : 0.34f) * lobes);
    needed = SmoothMin(needed, Length(p) / 0.24f, 0.5f);  // Each starts where a stream lands.
    for (int i = 0; i < 7; ++i) {
        const Vec2 drop = Direction(51 * i + 25 * Hash(i, slot) + 17 * slot) * Lerp(0.62f, 0.8f, Hash(i, slot + 5));
        const float size = Lerp(0.06f, 0.13f, Hash(i, slot + 9));
        needed = SmoothMin(needed, 0.55f + 0.45f * Distance(p, drop) / size, 0.3f);
    }
    return needed;
}

/// One colour slot in each channel, halved so that the edge of a whole dollop lies at 0.5.
Image Dollops() {
    return Image(192, 192).Paint([](Vec2 uv, Vec4& pixel) {
        const Vec2 p = uv * 2.0f - 1.0f;
        pixel = Vec4(glm::min(Vec3(Dollop(p, 0), Dollop(p, 1), Dollop(p, 2)) * 0.5f, 1.0f), 1);
    });
}

/// Red and green are the slope of soft lumps, blue their height.
Image Lumps() {
    const auto height = [](Vec2 uv) {
        return 0.7f * Noise(Rotate(uv, 20) * 7.0f + 9.0f) + 0.3f * Noise(Rotate(uv, -35) * 13.0f + 20.0f);
    };
    return Image(128, 128).Paint([&](Vec2 uv, Vec4& pixel) {
        constexpr float kReach = 0.008f;
        const Vec2 rise(height(uv + Vec2(kReach, 0)) - height(uv - Vec2(kReach, 0)),
                        height(uv + Vec2(0, kReach)) - height(uv - Vec2(0, kReach)));
        pixel = Vec4(glm::clamp(0.5f + rise * 3.0f, 0.0f, 1.0f), height(uv), 1);
    });
}

/// Red is four-pointed stars, as a field that falls from 1 in their middles; green is each one's phase.
Image Stars() {
    constexpr int kCells = 6;
    return Image(384, 384).Paint([](Vec2 uv, Vec4& pixel) {
        const Vec2 p = uv * static_cast<float>(kCells);
        const int cell = static_cast<int>(p.y) * kCells + static_cast<int>(p.x);
        const Vec2 d = glm::abs(glm::fract(p) - 0.4f - 0.2f * Vec2(Hash(cell, 1), Hash(cell, 2)));
        pixel = Vec4(Clamp01(1 - (std::sqrt(d.x) + std::sqrt(d.y * 0.7f)) / 0.62f), Hash(cell, 3), 0, 1);
    });
}

/// Red is specks of glitter, strewn without any order; green is each one's phase.
Image Flecks() {
    constexpr int kPixels = 256, kCount = 520, kReach = 5;
    Image flecks(kPixels, kPixels, {0, 0, 0, 1});
    for (int i = 0; i < kCount; ++i) {
        const Vec2 center = Vec2(Hash(i, 1), Hash(i, 2)) * static_cast<float>(kPixels);
        const float radius = Lerp(0.9f, 2.3f, Square(Hash(i, 3)));
        for (int y = static_cast<int>(center.y) - kReach; y <= center.y + kReach; ++y) {
            for (int x = static_cast<int>(center.x) - kReach; x <= center.x + kReach; ++x) {
                Vec4& pixel = flecks.At((x + kPixels) % kPixels, (y + kPixels) % kPixels);
                if (pixel.x == 0) pixel.y = Hash(i, 4);
                pixel.x = std::max(pixel.x, Coverage(Distance(Vec2(x, y), center) - radius, 0.7f));
            }
        }
    }
    return flecks;
}

const Recipe kMixPatterns("mix_patterns", [](const Output& out) {
    SavePicture(out, "mix_dollops", Dollops(), {.mipmaps = false});
    SavePicture(out, "mix_lumps", Lumps(), {.mipmaps = false});
    SavePicture(out, "mix_flecks", Flecks(), {.repeat = true, .mipmaps = false});
    SavePicture(out, "mix_stars", Stars(), {.repeat = true, .mipmaps = false});
});

}  // namespace
}  // namespace art
