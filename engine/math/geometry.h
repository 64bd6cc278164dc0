#pragma once

#include <limits>
#include <optional>

#include "engine/math/matrix.h"

namespace engine {

/// An upright rectangle; (x, y) is its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : max - min; }

    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one once it has been transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with normal · p + distance = 0.
struct Plane {
    Vec3 normal{0, 1, 0};  ///< Unit length.
    float distance = 0;

    static Plane Through(const Vec3& point, const Vec3& normal);

    float SignedDistance(const Vec3& point) const { return Dot(normal, point) + distance; }
    bool IsOnPositiveSide(const Vec3& point) const { return SignedDistance(point) > 0; }
    Plane Flipped() const { return {-normal, -distance}; }
    /// How far along the ray the plane lies; nothing when it is parallel to the ray or behind it.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
