#pragma once

// Small maths shared by every recipe.

#include <cstdint>
#include <glm/exponential.hpp>
#include <vector>

#include "engine/math/vector.h"

namespace art {

// Recipes are dense with maths, so they use the engine's without its prefix.
using namespace engine;

constexpr float Square(float x) {
    return x * x;
}

/// 1 at zero, falling to 0.37 at `radius`.
inline float Bell(float x, float radius) {
    return std::exp(-Square(x / radius));
}
inline float Bell(Vec2 p, Vec2 center, Vec2 radii) {
    return std::exp(-LengthSquared((p - center) / radii));
}

/// The lesser of two distances, filleted where they are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
    const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - h * h * h * blend / 6;
}
inline float SmoothMax(float a, float b, float blend) {
    return -SmoothMin(-a, -b, blend);
}

/// A repeatable random number in 0..1.
constexpr float Hash(int i) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 747796405u + 2891336453u;
    h = ((h >> ((h >> 28) + 4)) ^ h) * 277803737u;
    return ((h >> 22) ^ h) / 4294967296.0f;
}
constexpr float Hash(int x, int y) {
    return Hash(
        static_cast<int>(static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u));
}

/// Smooth noise in 0..1 with one bump per unit.
inline float Noise(float x) {
    const int cell = static_cast<int>(std::floor(x));
    return Lerp(Hash(cell), Hash(cell + 1), SmoothStep(0, 1, x - cell));
}
/// Repeats every `period` units.
inline float Noise(Vec2 p, int period = 1 << 16) {
    const IVec2 cell(glm::floor(p));
    const auto wrap = [period](int i) { return (i % period + period) % period; };
    const auto row = [&](int y) {
        return Lerp(Hash(wrap(cell.x), wrap(y)), Hash(wrap(cell.x + 1), wrap(y)), SmoothStep(0, 1, p.x - cell.x));
    };
    return Lerp(row(cell.y), row(cell.y + 1), SmoothStep(0, 1, p.y - cell.y));
}

inline Vec3 ToLinear(Vec3 srgb) {
    return glm::pow(glm::max(srgb, 0.0f), Vec3(2.2f));
}
inline Vec3 ToSrgb(Vec3 linear) {
    return glm::pow(glm::max(linear, 0.0f), Vec3(1 / 2.2f));
}
/// 0xRRGGBB as a picture stores it.
inline Vec3 Srgb(std::uint32_t hex) {
    return Vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.0f;
}
/// 0xRRGGBB as vertex colours and lighting want it.
inline Vec3 Linear(std::uint32_t hex) {
    return ToLinear(Srgb(hex));
}

/// The unit vector `degrees` counter-clockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
/// `p` turned counter-clockwise about the origin.
inline Vec2 Rotate(Vec2 p, float degrees) {
    const Vec2 x = Direction(degrees);
    return x * p.x + Vec2(-x.y, x.x) * p.y;
}

/// Point `i` of `count` spread evenly over the unit sphere, from the top down.
inline Vec3 Fibonacci(int i, int count) {
    constexpr float kGoldenAngle = 2.399963f;
    const float y = 1 - 2 * (i + 0.5f) / count;
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(i * kGoldenAngle), y, radius * std::sin(i * kGoldenAngle)};
}

/// Catmull-Rom through two or more numbers or vectors, `t` in 0..1.
template <class T>
T Spline(const std::vector<T>& points, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const float f = t * last - i;
    const T b = points[i];
    const T c = points[i + 1];
    const T a = i > 0 ? points[i - 1] : 2.0f * b - c;
    const T d = i + 1 < last ? points[i + 2] : 2.0f * c - b;
    return b + 0.5f * f * (c - a + f * (2.0f * a - 5.0f * b + 4.0f * c - d + f * (3.0f * (b - c) + d - a)));
}

}  // namespace art
