/*
 * Runs one curve at a time as a routine, one value per frame, then waits before removing the
 * component.
 */
#include "core/framework/feedback/timed_effect.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

void TimedEffect::Play(const engine::Curve& curve, float duration, std::function<void(float)> apply) {
    // Also cancels a removal still pending from the last effect, so the component can be reused.
    StopAllRoutines();
    StartRoutine(Run(curve, duration, std::move(apply)));
}

engine::Routine TimedEffect::Run(engine::Curve curve, float duration, std::function<void(float)> apply) {
    for (float left = duration; left >= 0;) {
        // A duration of zero skips the division.
        apply(curve.Evaluate(duration > 0 ? 1 - left / duration : 1));
        left -= engine::time::FrameTime();
        co_await engine::NextFrame();
    }
    OnPlayed();
    co_await engine::Seconds(kLingerSeconds);
    engine::DestroyComponent(this);
}

}  // namespace game
