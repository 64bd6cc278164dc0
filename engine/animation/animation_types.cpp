/*
 * Registers the clip, animator and controller types with the registry it is given.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/type_registry.h"

namespace engine {

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, Animator, AnimatorController>();
}

}  // namespace engine
