#pragma once

#include "engine/base/random.h"
#include "engine/math/vector.h"

namespace game {

/// Every part of the disc is as likely as any other.
inline engine::Vec2 RandomPointInUnitCircle() {
    const float angle = engine::random::Range(0, engine::kTau);
    return engine::Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(engine::random::Value());
}

}  // namespace game
