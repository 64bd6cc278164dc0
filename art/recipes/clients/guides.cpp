// The outlines that show the player where to paint: ribbons that lie on the resting face, round each region.

#include "art/baker/recipe.h"
#include "art/recipes/clients/face_maps.h"
#include "art/recipes/clients/head.h"
#include "art/toolkit/mesh/gltf.h"
#include "art/toolkit/mesh/shapes.h"

namespace art::clients {
namespace {

constexpr int kSteps = 72;
constexpr int kSmoothingRounds = 3;
constexpr float kSearchStep = 0.004f;
constexpr float kHalfWidth = 0.018f;
constexpr float kLift = 0.03f;
constexpr float kDashSpacing = 0.085f;
constexpr float kFaceHalfWidth = 0.8f;  ///< Further out, the skin turns away from the player.

/// The outer edge of what one channel of the regions covers by more than `level`, as seen from `center`.
Path Contour(int channel, Vec2 center, float reach, float level, float margin) {
    Path contour;
    for (int i = 0; i < kSteps; ++i) {
        const Vec2 way = Direction(360.0f * i / kSteps);
        float radius = reach;
        while (radius > 0 && Regions(center + way * radius)[channel] <= level) radius -= kSearchStep;
        contour.push_back(center + way * (radius + margin));
        contour.back().x = Clamp(contour.back().x, -kFaceHalfWidth, kFaceHalfWidth);
    }
    for (int round = 0; round < kSmoothingRounds; ++round) {
        const Path rough = contour;
        for (int i = 0; i < kSteps; ++i) {
            contour[i] = (rough[(i + kSteps - 1) % kSteps] + 2.0f * rough[i] + rough[(i + 1) % kSteps]) / 4.0f;
        }
    }
    return contour;
}

/// u counts a whole number of dashes, and v runs across.
Mesh Ribbon(const Path& loop) {
    std::vector<float> lengths{0};
    for (int i = 0; i < kSteps; ++i) lengths.push_back(lengths.back() + Distance(loop[i], loop[(i + 1) % kSteps]));
    const auto stepAt = [](float u) { return static_cast<int>(std::round(u * kSteps)); };

    Mesh ribbon = Surface(kSteps, 1, [&](float u, float v) {
        const int i = stepAt(u) % kSteps;
        const Vec2 along = Normalize(loop[(i + 1) % kSteps] - loop[(i + kSteps - 1) % kSteps]);
        return Vec3(loop[i] + Vec2(-along.y, along.x) * (kHalfWidth * (2 * v - 1)), OnFace(loop[i]).z - kLift);
    });
    const float dashes = std::round(lengths.back() / kDashSpacing);
    return ribbon.MapUv([&](const Vertex& vertex) {
        return Vec2(lengths[stepAt(vertex.uv.x)] / lengths.back() * dashes, vertex.uv.y);
    });
}

const Recipe kGuides("guides", [](const Output& out) {
    const auto pair = [](const Path& right) { return Ribbon(right).Add(Ribbon(right).Move(Scaled({-1, 1, 1}))); };
    Model model;
    model.Add({.name = "Face", .mesh = Ribbon(Contour(0, {0, -0.2f}, 1, 0.3f, 0))});
    model.Add({.name = "Lips", .mesh = Ribbon(Contour(1, {0, Mouth().height}, 0.4f, 0.5f, 0.03f))});
    model.Add({.name = "Cheeks", .mesh = pair(Contour(2, {0.56f, -0.44f}, 0.45f, 0.25f, 0))});
    model.Add({.name = "Eyes", .mesh = pair(Contour(3, {0.49f, 0.02f}, 0.45f, 0.12f, 0.015f))});
    SaveModel(out, "guides", model);
});

}  // namespace
}  // namespace art::clients
