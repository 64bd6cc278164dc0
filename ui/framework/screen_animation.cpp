#include "ui/framework/screen_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

/// Seconds. Hides the jump when a screen is closed while it opens.
constexpr float kTakeOverTime = 0.06f;

bool IsHeadingForEnd(const engine::Animator& anim, std::string_view state) {
    const bool hasTime = anim.RunsOnRealTime() || engine::time::Scale() > 0;
    return anim.IsEnabled() && hasTime && anim.CurrentState() == state && anim.NormalizedTime() < 1;
}

}  // namespace

bool ScreenAnimation::Play(engine::Ref<engine::Animator> anim, std::string_view state) {
    Release();
    if (!anim || !anim->HasState(state)) return false;
    if (!anim->object().IsActiveInTree()) return true;

    anim->SetEnabled(true);
    anim->CrossFade(state, anim->CurrentState().empty() ? 0 : kTakeOverTime);
    holdsCount = true;
    CanvasController::SetAnimationCount(CanvasController::AnimationCount() + 1);
    watch = anim->StartRoutine(ReleaseWhenStalled(anim, std::string(state)));
    return true;
}

void ScreenAnimation::Release() {
    watch.Stop();
    if (std::exchange(holdsCount, false)) CanvasController::SetAnimationCount(CanvasController::AnimationCount() - 1);
}

// Whatever else is done to the animator, the player gets the screen back.
engine::Routine ScreenAnimation::ReleaseWhenStalled(engine::Ref<engine::Animator> anim, std::string state) {
    do {
        co_await engine::NextFrame();
    } while (IsHeadingForEnd(*anim, state));
    Release();
}

}  // namespace game
