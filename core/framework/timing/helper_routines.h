#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody2D;
}

/// Routines that a caller starts on its own component.
namespace game::HelperRoutines {

/// Waits in real time.
engine::Routine WaitFor(float secs, engine::Action cb);

/// Passes on the share of `duration` that has gone by, at each frame's end or physics step. There is no call at the
/// start, and the last one may overshoot 1.
engine::Routine AnimateValueChange(std::function<void(float)> onUpdate, float duration, engine::Action onComplete = {},
                                   bool fixedUpdate = false);

/// Takes a body back to a pose, on a routine of `t`, and leaves it kinematic.
engine::RoutineHandle RewindRigidbody(engine::Ref<engine::RigidBody2D> rb2d, engine::Component& t,
                                      engine::Vec2 startPosition, engine::Quat startRotation, float duration,
                                      engine::Action onComplete = {});

}  // namespace game::HelperRoutines
