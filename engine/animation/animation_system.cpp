#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/scene/phase.h"

namespace engine {
namespace {

/// Events and transitions start further states, which show in the same frame. A circle of them waits for the next.
constexpr int kMaxRounds = 8;

}  // namespace

AnimationSystem::AnimationSystem() {
    OnPhase(Phase::Animation).Subscribe(this, &AnimationSystem::Advance);
    OnPhase(Phase::LateAnimation).Subscribe(this, &AnimationSystem::Settle);
}

void AnimationSystem::Add(Animator& animator) {
    awake.emplace_back(animator);
}

// The list grows during these loops.

void AnimationSystem::Advance() {
    for (std::size_t i = 0; i < awake.size(); ++i) {
        Animator* animator = awake[i].Get();
        if (animator && animator->IsActiveAndEnabled()) animator->Guarded([animator] { animator->Advance(); });
    }
    Settle();
}

void AnimationSystem::Settle() {
    bool hasWorked = true;
    for (int round = 0; hasWorked && round < kMaxRounds; ++round) {
        hasWorked = false;
        for (std::size_t i = 0; i < awake.size(); ++i) {
            Animator* animator = awake[i].Get();
            if (!animator || !animator->isUnsettled || !animator->IsActiveAndEnabled()) continue;
            animator->Guarded([animator] { animator->Settle(); });
            hasWorked = true;
        }
    }
    std::erase_if(awake, [](const Ref<Animator>& animator) {
        if (animator) animator->isAwake = animator->NeedsFrames();
        return !animator || !animator->isAwake;
    });
}

}  // namespace engine
