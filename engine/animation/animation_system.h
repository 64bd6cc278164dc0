#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Animator;

/// Runs the animators that have something to do.
class AnimationSystem : public Tracked {
public:
    AnimationSystem();

    void Add(Animator& animator);

private:
    void Advance();
    void Settle();

    std::vector<Ref<Animator>> awake;
};

}  // namespace engine
