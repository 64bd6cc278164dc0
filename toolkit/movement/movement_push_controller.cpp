#include "toolkit/movement/movement_push_controller.h"

#include "core/framework/routines/routine_helper.h"
#include "engine/assets/describe.h"
#include "engine/physics/rigid_body.h"

namespace game {
namespace {

constexpr float kPushSpeed = 10;

}  // namespace

void MovementPushController::Describe(engine::Schema<MovementPushController>& schema) {
    schema.Base<MovementController>();
    schema.Field("pushedSetting", &MovementPushController::pushedSetting);
    schema.Field("pushedAirSetting", &MovementPushController::pushedAirSetting);
    schema.Field("pushedDuration", &MovementPushController::pushedDuration);
}

const MovementController::MoveSettings& MovementPushController::currentMoveSetting() const {
    if (!isPushed) return MovementController::currentMoveSetting();
    return IsGrounded() ? pushedSetting : pushedAirSetting;
}

void MovementPushController::Pushed() {
    isPushed = true;
    RoutineHelper::For(this).DelayedCall(pushedDuration, [this] { isPushed = false; });
}

void MovementPushController::OnCollisionBegan(const engine::Collision& collision) {
    const engine::Ref<engine::RigidBody> body = collision.other->AttachedBody();
    const auto other = body ? body->object().GetComponent<MovementPushController>() : nullptr;
    if (!other) return;
    other->Pushed();
    body->velocity = engine::Normalize(body->transform().Position() - transform().Position()) * kPushSpeed;
}

}  // namespace game
