/*
 * Holds a four-channel colour with arithmetic that treats alpha like the other channels. Nothing
 * is clamped, so sums, differences and scaled colours can leave the range 0..1.
 */
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A colour as a picture stores it: sRGB channels in 0..1, alpha not multiplied in.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each byte is shifted down, masked and divided by 255: 0xFF8000 gives 1, about 0.502 and
        // 0.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static Color FromVector(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// From t = 1 on, the result is exactly the target, free of rounding, so a finished fade compares
// equal to it. Below 0 it stays at the start.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace engine
