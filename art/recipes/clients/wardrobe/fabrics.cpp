/*
 * Paints one square repeat of a fabric and wraps it in a material. Pattern says for a point how
 * much thread covers the ground, and Woven blends the two colours by that share for each pixel. A
 * pattern has to meet itself at the edges of the square, or seams would show where it repeats.
 */
#include "art/recipes/clients/wardrobe/fabrics.h"

#include "art/toolkit/picture/fields.h"
#include "art/toolkit/picture/shape.h"

namespace art::clients {
namespace {

constexpr int kRepeatSize = 64;
// About one pixel of the repeat, 1 / 64.
constexpr float kSoftness = 0.016f;

float Band(float x, float middle, float halfWidth) {
    return Coverage(std::abs(x - middle) - halfWidth, kSoftness);
}

/// Each scale is palest at its lower rim.
float Scales(Vec2 uv) {
    // The first centre within reach wins, so the order decides which scale overlaps which. Centres
    // on opposite edges are the same scale in neighbouring repeats.
    for (const Vec2& center : {Vec2(0.5f, 1), Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0)}) {
        if (const float distance = Distance(uv, center); distance < 0.5f) return SmoothStep(0.15f, 0.5f, distance);
    }
    // Just the corners and the exact middle get here, being 0.5 from their nearest centres.
    return 0;
}

/// How much of the thread's colour shows at a point of one repeat.
float Pattern(Weave weave, Vec2 uv) {
    static const flat::Shape stars = flat::Sparkle(0.17f).Moved(0.27f, 0.3f) | flat::Circle({0.76f, 0.78f}, 0.035f);
    switch (weave) {
        case Weave::Stars: return Coverage(stars(uv), kSoftness);
        case Weave::Gingham: {
            const Vec2 check = glm::fract(uv * 2.0f);
            // Stripes in both directions add up to 0, 0.5 or 1, the three tones of the checks.
            return 0.5f * (Band(check.x, 0.5f, 0.25f) + Band(check.y, 0.5f, 0.25f));
        }
        case Weave::Tartan:
            // The thin lines miss the broad bands that run the same way, so the sum peaks at 0.3 +
            // 0.7 = 1, where a line crosses a band.
            return 0.3f * (Band(uv.x, 0.35f, 0.2f) + Band(uv.y, 0.35f, 0.2f)) +
                   0.7f * std::max(Band(uv.x, 0.8f, 0.02f), Band(uv.y, 0.8f, 0.02f));
        case Weave::Scales: return Scales(uv);
        case Weave::Knit: return Band(uv.y + 0.3f * std::abs(Repeat(uv.x * 2, 1) - 0.5f), 0.55f, 0.13f);
        // Eight whole waves fit the repeat, so the diagonals join up at its edges.
        case Weave::Denim: return 0.3f * Noise(uv * 32.0f, 32) + 0.15f * std::sin((uv.x + uv.y) * 8 * kTau) + 0.15f;
        case Weave::Plain: break;
    }
    return 0;
}

}  // namespace

Material Woven(const Fabric& fabric, const std::string& name) {
    const auto paint = [&](Vec2 uv, Vec4& pixel) {
        pixel = {Lerp(Srgb(fabric.ground), Srgb(fabric.thread), Pattern(fabric.weave, uv)), 1};
    };
    return Textured(Shader::Painted, MakeTexture(name, Image(kRepeatSize, kRepeatSize).Paint(paint), true),
                    fabric.gloss);
}

}  // namespace art::clients
