#pragma once

#include "engine/base/ref.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace engine {
class RigidBody2D;
}

namespace game {

/// Holds a camera on a body or a point. It fades in, holds for its duration and fades out. A fade of 0 or less is a
/// cut, and a duration of 0 or less never ends.
class LockedView {
public:
    LockedView() = default;
    LockedView(const LockedView&) = default;
    LockedView(LockedView&&) noexcept = default;
    LockedView& operator=(const LockedView&) = default;
    LockedView& operator=(LockedView&&) noexcept = default;
    virtual ~LockedView() = default;

    void LockViewOnTarget(engine::Ref<engine::RigidBody2D> body, float ortho, float duration, float fadeIn,
                          float fadeOut);
    void LockViewAtPos(engine::Vec2 position, float ortho, float duration, float fadeIn, float fadeOut);
    virtual void LockView(float duration, float fadeIn, float fadeOut);
    virtual void UpdateWeight();
    virtual void StartLockedCountdown();

    /// Pulls a view towards this one, by its weight.
    void GetBlendedPosAndOrtho(engine::Vec2& position, float& ortho) const;
    bool isViewLocked() const { return isLocked || weight > kNoWeight; }

    bool isFixedTime = true;  ///< On the physics clock.
    int priority = 0;
    float weight = 0;
    bool isLockedToTarget = false;
    engine::Ref<engine::RigidBody2D> lockedTarget;
    engine::Vec2 lockedPosition;
    float lockedOrtho = 0;
    engine::Curve curve = engine::Curve::EaseInOut();

private:
    static constexpr float kNoWeight = 0.0001f;

    double Now() const;
    float StepTime() const;

    bool isLocked = false;
    bool isLockedCounting = false;
    double lockedStartTime = 0;
    float lockedDuration = 0;
    float lockedFadeInDuration = 0;
    float lockedFadeOutDuration = 0;
};

}  // namespace game
