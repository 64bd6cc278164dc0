#pragma once

#include "art/toolkit/picture/fields.h"

// The jelly mask seen from the front, in the units of a client's face. Its mould is cut from the same outline.
namespace art::jelly {

inline constexpr float kTop = 0.7f;
inline constexpr float kBottom = -1.08f;
inline constexpr float kHalfWidth = 0.87f;
inline constexpr float kHalfThickness = 0.024f;
inline const Vec2 kEye(0.455f, -0.06f);
inline const Vec2 kMouth(0, -0.725f);

inline float RimDistance(Vec2 p) {
    const float narrowing = 1 - 0.26f * Square(SmoothStep(0, -1.3f, p.y));
    return EllipseDistance({p.x / narrowing, p.y - (kTop + kBottom) / 2}, {kHalfWidth, (kTop - kBottom) / 2});
}

inline float HoleDistance(Vec2 p) {
    const Vec2 q(std::abs(p.x), p.y);
    const float smile = 0.45f * Square(p.x);
    return std::min(EllipseDistance(Rotate(q - kEye, -8), {0.285f, 0.205f}),
                    EllipseDistance(q - kMouth - Vec2(0, smile - 0.02f), {0.345f, 0.17f}));
}

/// Negative where there is jelly.
inline float Distance(Vec2 p) {
    return SmoothMax(RimDistance(p), -HoleDistance(p), 0.08f);
}

}  // namespace art::jelly
