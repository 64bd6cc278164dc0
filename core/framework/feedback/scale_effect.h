#pragma once

#include "core/framework/feedback/timed_effect.h"

namespace game {

/// Pops its object, which keeps the size at which the curve ends.
class ScaleEffect : public TimedEffect {
public:
    /// A curve value of 0.5 is the present scale times `multiplier`.
    void StartScaleEffect(const engine::Curve& scaleAnim, float duration, float multiplier) {
        baseScale = transform().LocalScale();
        Play(scaleAnim, duration, [this, multiplier](float value) {
            transform().SetLocalScale(baseScale * (multiplier * 2 * engine::Clamp01(value)));
        });
    }

private:
    engine::Vec3 baseScale;
};

}  // namespace game
