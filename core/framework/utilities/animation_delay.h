#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/scene/time.h"

namespace game {

/// Runs down the parameter "Delay" of its object's animator during each state that has `"everyFrame": "CountDelay"`.
class AnimationDelay : public engine::Component {
public:
    static void Describe(engine::Schema<AnimationDelay>& schema) {
        schema.Operation("CountDelay", &AnimationDelay::CountDelay);
    }

private:
    static constexpr float kForever = 100;

    void CountDelay() {
        engine::Animator& animator = *object().GetComponent<engine::Animator>();
        const float delay = animator.GetFloat("Delay");
        if (delay < kForever) animator.SetFloat("Delay", delay - engine::time::FrameTime());
    }
};

}  // namespace game
