/*
 * Provides routines that wait or step a ratio over time, and uses the stepping one to bring a 2D
 * body back to a given position and angle. The first two only build a routine, which the caller
 * must start; RewindRigidbody starts its own.
 */
#include "core/framework/timing/helper_routines.h"

#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/time.h"

namespace game::HelperRoutines {

engine::Routine WaitFor(float secs, engine::Action cb) {
    co_await engine::RealSeconds(secs);
    cb();
}

engine::Routine AnimateValueChange(std::function<void(float)> onUpdate, float duration, engine::Action onComplete,
                                   bool fixedUpdate) {
    // Clock and wait are picked by the same flag, so that time is read on the beat of the steps.
    const auto clock = fixedUpdate ? engine::time::PhysicsNow : engine::time::Now;
    const engine::Wait next = fixedUpdate ? engine::PhysicsStep() : engine::FrameEnd();
    const double start = clock();
    for (float ratio = 0; ratio < 1;) {
        co_await next;
        // Not clamped: 0.52 seconds into a duration of 0.5 gives 1.04, so the callback must cope
        // with a last ratio above 1.
        ratio = duration > 0 ? static_cast<float>((clock() - start) / duration) : 1;
        onUpdate(ratio);
    }
    if (onComplete) onComplete();
}

engine::RoutineHandle RewindRigidbody(engine::Ref<engine::RigidBody2D> rb2d, engine::Component& t,
                                      engine::Vec2 startPosition, engine::Quat startRotation, float duration,
                                      engine::Action onComplete) {
    const engine::Vec2 fromPosition = rb2d->Position();
    const float fromAngle = rb2d->Angle();
    const float startAngle = engine::ToEuler(startRotation).z;
    rb2d->Halt();

    const auto step = [=](float ratio) {
        rb2d->MoveTo(engine::Lerp(fromPosition, startPosition, ratio));
        // The last step sets the target angle itself, as a blend past 1 or across a full turn need
        // not land on it.
        rb2d->TurnTo(ratio >= 1 ? startAngle : engine::LerpAngle(fromAngle, startAngle, ratio));
    };
    return t.StartRoutine(AnimateValueChange(step, duration, std::move(onComplete), /*fixedUpdate=*/true));
}

}  // namespace game::HelperRoutines
