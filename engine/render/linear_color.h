#pragma once

#include <glm/exponential.hpp>

#include "engine/math/color.h"

namespace engine {

/// In linear light, as lit shaders and the vertices of a mesh take it.
inline Vec4 ToLinear(const Color& color) {
    constexpr float kGamma = 2.2f;
    return {glm::pow(glm::max(Vec3(color.ToVector()), 0.0f), Vec3(kGamma)), color.a};
}

}  // namespace engine
