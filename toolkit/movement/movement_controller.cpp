#include "toolkit/movement/movement_controller.h"

#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kDeadZone = 0.001f;
constexpr float kGroundReach = 0.05f;

engine::Vec3 Horizontal(const engine::Vec3& v) {
    return {v.x, 0, v.z};
}

}  // namespace

void MovementController::MoveSettings::Describe(engine::Schema<MoveSettings>& schema) {
    schema.Field("moveAcceleration", &MoveSettings::moveAcceleration);
    schema.Field("maxSpeed", &MoveSettings::maxSpeed);
    schema.Field("reverseDamp", &MoveSettings::reverseDamp);
    schema.Field("projectionDamp", &MoveSettings::projectionDamp);
    schema.Field("brakeDamp", &MoveSettings::brakeDamp);
}

void MovementController::Describe(engine::Schema<MovementController>& schema) {
    schema.Field("groundCheckLayerMask", &MovementController::groundCheckLayerMask);
    schema.Field("groundSetting", &MovementController::groundSetting);
    schema.Field("airSetting", &MovementController::airSetting);
}

void MovementController::OnValueChanged() {
    MeshAssets::Utility::EnsureComponent(true, object(), rb);
    rb->isKinematic = false;
    rb->freezeRotation = engine::Vec3(1);

    if (!col) col = object().GetComponent<engine::Collider>();
    if (!col) {
        col = object().AddComponent<engine::CapsuleCollider>();
        col->friction = 0;
    }
}

void MovementController::Move(engine::Vec3 dir) {
    dir = Horizontal(dir);
    engine::Length(dir) > kDeadZone ? ApplyMovement(dir) : ApplyBrake();
}

void MovementController::ApplyMovement(engine::Vec3 dir) {
    const MoveSettings& settings = currentMoveSetting();
    const engine::Vec3 heading = engine::Normalize(dir);
    engine::Vec3 velocity = Horizontal(rb->velocity);
    const float forwardSpeed = engine::Dot(velocity, heading);
    velocity = forwardSpeed < 0 ? velocity * settings.reverseDamp
                                : engine::Lerp(velocity, heading * forwardSpeed, settings.projectionDamp);
    velocity += dir * (settings.moveAcceleration * engine::time::kPhysicsStepTime);
    velocity = engine::MoveTowards(engine::Vec3(), velocity, settings.maxSpeed);
    rb->velocity = {velocity.x, rb->velocity.y, velocity.z};
}

void MovementController::ApplyBrake() {
    const float kept = currentMoveSetting().brakeDamp;
    rb->velocity *= engine::Vec3(kept, 1, kept);
    rb->isInterpolated = true;
}

bool MovementController::IsGrounded() const {
    const engine::Ray down{transform().Position(), -engine::kUp};
    return engine::physics::Raycast(down, GetRayDistance() + kGroundReach, groundCheckLayerMask).has_value();
}

float MovementController::GetRayDistance() const {
    if (const auto capsule = col.As<engine::CapsuleCollider>()) return capsule->height / 2;
    if (const auto sphere = col.As<engine::SphereCollider>()) return sphere->radius;
    if (const auto box = col.As<engine::BoxCollider>()) return box->size.y / 2;
    return col->WorldBounds().Size().y / 2;
}

}  // namespace game
