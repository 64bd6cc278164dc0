/*
 * Scales a piece and gives one light vibration when it first lands on the "Bowl" layer. A piece
 * that has touched twice and come almost to rest counts as having had its vibration, so later
 * knocks stay silent.
 */
#include "level/stations/blender/blender_ingredient.h"

#include "core/game/haptics/haptic_feedback.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float kRestingSpeed = 0.01f;

}  // namespace

void BlenderIngredient::ShrinkTo(float share) {
    // Starts from the stored size, so repeated calls do not compound.
    transform().SetLocalScale(scale * share);
}

void BlenderIngredient::OnPhysicsStep() {
    const engine::Ref<engine::RigidBody> body = object().GetComponent<engine::RigidBody>();
    if (colCount >= 2 && body && engine::Length(body->velocity) < kRestingSpeed) hasPlayedHaptic = true;
}

void BlenderIngredient::OnCollisionBegan(const engine::Collision& collision) {
    ++colCount;
    if (hasPlayedHaptic || collision.other->object().Layer() != engine::layers::Index("Bowl")) return;
    hasPlayedHaptic = true;
    HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

}  // namespace game
