#pragma once

#include <functional>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace game {

/// A component that plays a curve on its object, and removes itself once it has not been needed for a while.
class TimedEffect : public engine::Component {
protected:
    /// Replaces what it was playing. `apply` gets the curve's value every frame, starting now.
    void Play(const engine::Curve& curve, float duration, std::function<void(float)> apply);
    virtual void OnPlayed() {}

private:
    engine::Routine Run(engine::Curve curve, float duration, std::function<void(float)> apply);
};

}  // namespace game
