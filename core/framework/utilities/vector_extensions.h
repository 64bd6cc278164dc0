/*
 * Drops one axis and packs the other two in order: XZ of (1, 2, 3) is (1, 3).
 */
#pragma once

#include "engine/math/vector.h"

namespace game::VectorExtensions {

inline engine::Vec2 XY(const engine::Vec3& v) {
    return {v.x, v.y};
}
inline engine::Vec2 XZ(const engine::Vec3& v) {
    return {v.x, v.z};
}
inline engine::Vec2 YZ(const engine::Vec3& v) {
    return {v.y, v.z};
}

}  // namespace game::VectorExtensions
