/*
 * Takes an ingredient from its fall to its use, along one of two paths chosen by isSprinkle. A
 * sprinkle waits after its first collision, then sticks to an anchor on the mask and leaves a
 * small copy on the matching anchor of the face. Any other ingredient is frozen at its first
 * trigger and, after a short delay, sets off the controller's grinding. A flag for each path keeps
 * it from starting twice.
 */
#include "beauty/peel_mask/peel_mask_ingredient.h"

#include "beauty/peel_mask/followers/follow_targets.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/haptics/haptic_feedback.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

constexpr float kAudibleImpulse = 2;
constexpr float kHandOffDelay = 0.1f;
constexpr float kSettleTime = 2;
// Compared with squared distances, so the reach is about 0.32 units: 0.3 away gives 0.09 and
// counts, 0.4 away gives 0.16 and does not.
constexpr float kReachSquared = 0.1f;
constexpr float kCopyScale = 0.2f;

}  // namespace

void PeelMaskIngredient::Describe(engine::Schema<PeelMaskIngredient>& schema) {
    schema.Field("icon", &PeelMaskIngredient::icon);
    schema.Field("isRV", &PeelMaskIngredient::isRV);
    schema.Field("isSprinkle", &PeelMaskIngredient::isSprinkle);
    schema.Field("crushingFX", &PeelMaskIngredient::crushingFX);
    schema.Field("maskOutputColorMachine", &PeelMaskIngredient::maskOutputColorMachine);
    schema.Field("maskOutputColorJellyMask", &PeelMaskIngredient::maskOutputColorJellyMask);
    schema.Field("useSeeds", &PeelMaskIngredient::useSeeds);
}

void PeelMaskIngredient::OnCollisionBegan(const engine::Collision& collision) {
    if (collision.impulse > kAudibleImpulse) {
        SoundManager::PlaySound(SoundNames::Drop);
        HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    }
    // Later bounces can still be heard but start no second wait.
    if (isSprinkle && !std::exchange(hasCollided, true)) StartRoutine(Settle());
}

void PeelMaskIngredient::OnTriggerBegan(engine::Collider&) {
    if (isSprinkle || std::exchange(didShowInter, true)) return;

    // Takes it out of the hands of physics, so that it does not fall on during the delay.
    object().GetComponent<engine::RigidBody>()->isKinematic = true;
    engine::log::Error("ShowInter:: PeelMaskIngredient: Show Interstitial -> next_tool");
    StartRoutine(HandToGrinder());
}

PeelingMaskController& PeelMaskIngredient::Controller() const {
    return *object().GetComponentInParents<PeelingMaskController>();
}

engine::Routine PeelMaskIngredient::HandToGrinder() {
    co_await engine::Seconds(kHandOffDelay);
    Controller().Grind();
    // The animator is optional; grinding has begun by now either way.
    if (const engine::Ref<engine::Animator> animator = object().GetComponent<engine::Animator>()) {
        animator->Play("Grind");
    }
}

engine::Routine PeelMaskIngredient::Settle() {
    co_await engine::Seconds(kSettleTime);
    FindNearestAttachment();
}

void PeelMaskIngredient::FindNearestAttachment() {
    const PeelingMaskController& controller = Controller();
    const std::vector<engine::Ref<engine::Object>>& anchors = controller.sprinkleFollowTargets->followTargets;
    const auto awaySquared = [this](const engine::Ref<engine::Object>& anchor) {
        return engine::LengthSquared(anchor->transform().Position() - transform().Position());
    };
    // Stops at the first anchor within reach, in list order: squares of 0.08 and then 0.01 choose
    // the 0.08.
    const auto anchor = std::ranges::find_if(anchors, [&](const auto& a) { return awaySquared(a) < kReachSquared; });
    // Out of reach of them all, the sprinkle stays loose and gets no copy. hasCollided remains
    // set, so it does not try again.
    if (anchor == anchors.end()) return;

    engine::log::Info("{}", awaySquared(*anchor));
    followTarget = *anchor;
    object().SetParent(followTarget);
    // From here the sprinkle rides on its anchor, and gravity must not pull it off.
    object().GetComponent<engine::RigidBody>()->isKinematic = true;

    // The two lists have to match by index: anchor 3 of the mask pairs with anchor 3 of the face,
    // and at() throws if the face has fewer.
    const engine::Ref<engine::Object> twin =
        controller.sprinkleFollowTargetsFace->followTargets.at(anchor - anchors.begin());
    // Copied after the freeze, so the copy is made from a body that is already kinematic. It sits
    // at the twin's origin with the rotation that the sprinkle has relative to its own anchor; a
    // local scale of 1.5 becomes 0.3.
    engine::Instantiate(object(), twin)
        ->transform()
        .SetLocalPose({}, transform().LocalRotation(), transform().LocalScale() * kCopyScale);
}

}  // namespace game
