#pragma once

#include "engine/math/color.h"

namespace engine {

struct Particle {
    /// In 0..1.
    float Life() const { return age / lifetime; }

    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;
    float scale = 1;  ///< Of its system's object when it was born.
    float angle = 0;  ///< Degrees.
    float spin = 0;
    float phase = 0;  ///< Random turns, so that particles do not flutter in step.
    float age = 0;
    float lifetime = 1;
};

}  // namespace engine
