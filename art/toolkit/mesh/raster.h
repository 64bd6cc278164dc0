#pragma once

#include "art/toolkit/numbers.h"

namespace art {

/// Calls `visit(pixel, weights)` for each pixel that a triangle covers, whichever way it faces. Pixel centres are at
/// whole coordinates, `pixel` counts row by row, and `weights` are those of the three corners.
template <class Visit>
void Rasterize(const Vec2& a, const Vec2& b, const Vec2& c, const IVec2& size, Visit&& visit) {
    const Vec2 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c))), 0.0f);
    const Vec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c))), Vec2(size - 1));
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (low.x > high.x || low.y > high.y || std::abs(area) < 1e-6f) return;

    const Vec3 perX = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area;
    const Vec3 perY = Vec3(c.x - b.x, a.x - c.x, b.x - a.x) / area;
    constexpr float kSlack = -1e-6f;  // Rounding must not open cracks between neighbours.
    for (int y = low.y; y <= high.y; ++y) {
        const Vec3 row = Vec3(1, 0, 0) + perY * (y - a.y);
        for (int x = low.x; x <= high.x; ++x) {
            const Vec3 weights = row + perX * (x - a.x);
            if (std::min({weights.x, weights.y, weights.z}) >= kSlack) visit(y * size.x + x, weights);
        }
    }
}

}  // namespace art
