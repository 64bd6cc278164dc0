#include "toolkit/camera/locked_view.h"

#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/time.h"

namespace game {

void LockedView::LockViewOnTarget(engine::Ref<engine::RigidBody2D> body, float ortho, float duration, float fadeIn,
                                  float fadeOut) {
    isLockedToTarget = true;
    lockedTarget = body;
    lockedOrtho = ortho;
    LockView(duration, fadeIn, fadeOut);
}

void LockedView::LockViewAtPos(engine::Vec2 position, float ortho, float duration, float fadeIn, float fadeOut) {
    isLockedToTarget = false;
    lockedPosition = position;
    lockedOrtho = ortho;
    LockView(duration, fadeIn, fadeOut);
}

void LockedView::LockView(float duration, float fadeIn, float fadeOut) {
    lockedDuration = duration;
    lockedFadeInDuration = fadeIn;
    lockedFadeOutDuration = fadeOut;
    isLocked = true;
    isLockedCounting = false;
    weight = 0;
    if (fadeIn <= 0) StartLockedCountdown();
}

void LockedView::StartLockedCountdown() {
    if (isLockedCounting) return;
    isLockedCounting = true;
    weight = 1;
    lockedStartTime = Now();
}

void LockedView::UpdateWeight() {
    const float fade = isLocked ? lockedFadeInDuration : lockedFadeOutDuration;
    weight = engine::MoveTowards(weight, isLocked ? 1 : 0, fade > 0 ? StepTime() / fade : 1);
    if (isLocked && weight >= 1) StartLockedCountdown();

    if (isLockedCounting && lockedDuration > 0 && Now() - lockedStartTime >= lockedDuration) {
        isLocked = isLockedCounting = false;
        if (lockedFadeOutDuration < 0) weight = 0;
    }
}

void LockedView::GetBlendedPosAndOrtho(engine::Vec2& position, float& ortho) const {
    if (isLockedToTarget && !lockedTarget) return;
    // A step ahead, which is where the body will be when the camera arrives.
    const engine::Vec2 point =
        isLockedToTarget ? lockedTarget->Position() + lockedTarget->velocity * StepTime() : lockedPosition;
    const float share = curve.Evaluate(weight);
    position = engine::Lerp(position, point, share);
    ortho = engine::Lerp(ortho, lockedOrtho, share);
}

double LockedView::Now() const {
    return isFixedTime ? engine::time::PhysicsNow() : engine::time::Now();
}

float LockedView::StepTime() const {
    return isFixedTime ? engine::time::kPhysicsStepTime : engine::time::FrameTime();
}

}  // namespace game
