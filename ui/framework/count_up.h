#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Label;
}

namespace game {

/// Hands `show` a value in each frame, from `from` steadily towards `to`, and `to` itself at the end, so that what a
/// counter shows last is what was paid.
engine::Routine Sweep(float from, float to, float seconds, std::function<void(float)> show);

/// The label reads `prefix` and a number that sweeps from 0 to `total`, rounded up.
engine::Routine CountUp(engine::Ref<engine::Label> label, std::string prefix, int total, float seconds);

}  // namespace game
