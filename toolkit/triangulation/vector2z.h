/*
 * Holds a point as x and z and converts it to and from the engine's vectors. In two dimensions y
 * stands for z; in three, the height is dropped on the way in and is 0 on the way out, so (1, 5,
 * 2) comes back as (1, 0, 2).
 */
#pragma once

#include "engine/math/vector.h"

namespace game {

/// A point of the horizontal plane.
struct Vector2z {
    Vector2z() = default;
    Vector2z(float x, float z) : x(x), z(z) {}
    explicit Vector2z(const engine::Vec2& v) : x(v.x), z(v.y) {}
    explicit Vector2z(const engine::Vec3& v) : x(v.x), z(v.z) {}

    static Vector2z zero() { return {}; }
    static Vector2z Lerp(const Vector2z& a, const Vector2z& b, float val) {
        return Vector2z(engine::Lerp(a.vector2(), b.vector2(), val));
    }

    float y() const { return z; }
    void SetY(float y) { z = y; }
    engine::Vec2 vector2() const { return {x, z}; }
    void SetVector2(const engine::Vec2& v) { *this = Vector2z(v); }
    engine::Vec3 vector3() const { return {x, 0, z}; }
    void SetVector3(const engine::Vec3& v) { *this = Vector2z(v); }

    Vector2z operator+(const Vector2z& o) const { return {x + o.x, z + o.z}; }
    Vector2z operator-(const Vector2z& o) const { return {x - o.x, z - o.z}; }
    // Multiplies component by component; this is not a dot product.
    Vector2z operator*(const Vector2z& o) const { return {x * o.x, z * o.z}; }
    Vector2z operator/(const Vector2z& o) const { return {x / o.x, z / o.z}; }

    float x = 0;
    float z = 0;
};

}  // namespace game
