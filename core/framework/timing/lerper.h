#pragma once

#include "core/framework/timing/timer.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace game {

/// A value that goes from a start to a target along a curve, in 1 / speed seconds of its owner's Update calls. It
/// waits for Restart.
template <class T>
class Lerper {
public:
    Lerper(T sv, T tv, engine::Curve ac, float speed, engine::Action onDone = {}, engine::Action onUpdate = {})
        : startValue(sv),
          targetValue(tv),
          animationCurve(std::move(ac)),
          timer(1, Timer::TimerSetting::Once, std::move(onDone), std::move(onUpdate)) {
        timer.SetMultiplier(speed);
        timer.Pause();
    }
    virtual ~Lerper() = default;

    void Restart() {
        timer.Restart();
        shouldUpdate = true;
    }
    virtual void Update() {
        if (shouldUpdate) timer.Update();
    }
    bool IsPlaying() const { return timer.IsPlaying(); }

    void SetStartValue(T value) { startValue = value; }
    void SetTargetValue(T value) { targetValue = value; }
    virtual T GetValue() const = 0;

protected:
    T startValue;
    T targetValue;
    engine::Curve animationCurve;
    Timer timer;
    bool shouldUpdate = false;
};

/// Never passes either end, whatever the curve does.
template <class T>
class ClampedLerper : public Lerper<T> {
public:
    using Lerper<T>::Lerper;

    T GetValue() const override {
        const float share = this->animationCurve.Evaluate(this->timer.GetNormalizedTime());
        return engine::Lerp(this->startValue, this->targetValue, share);
    }
};

using FloatLerper = ClampedLerper<float>;
using Vector3Lerper = ClampedLerper<engine::Vec3>;
using QuaternionLerper = ClampedLerper<engine::Quat>;
using ColorLerper = ClampedLerper<engine::Color>;

}  // namespace game
