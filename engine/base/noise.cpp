#include "engine/base/noise.h"

#include "engine/base/random.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

/// The height at `point` of the slope that passes through a corner of the grid.
float SlopeFrom(const Vec2& corner, const Vec2& point) {
    const auto bits = [](float whole) -> std::uint64_t { return static_cast<std::uint32_t>(std::lround(whole)); };
    const float angle = Random(bits(corner.x) << 32 | bits(corner.y)).Range(0, kTau);
    return Dot(Vec2(std::cos(angle), std::sin(angle)), point - corner);
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    constexpr float kToUnitRange = 0.70710678f;  // Unit slopes reach at most 1 / sqrt(2) either way.
    const Vec2 point(x, y);
    const Vec2 cell = glm::floor(point);
    const auto row = [&](float up) {
        return Lerp(SlopeFrom(cell + Vec2(0, up), point), SlopeFrom(cell + Vec2(1, up), point), Fade(x - cell.x));
    };
    return Clamp01(0.5f + Lerp(row(0), row(1), Fade(y - cell.y)) * kToUnitRange);
}

}  // namespace engine
