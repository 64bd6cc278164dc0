#include "toolkit/movement/collectible_controller_base.h"

#include "engine/assets/describe.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/time.h"

namespace game {

void CollectibleControllerBase::Describe(engine::Schema<CollectibleControllerBase>& schema) {
    schema.Field("duration", &CollectibleControllerBase::duration);
    schema.Field("velocityDampening", &CollectibleControllerBase::velocityDampening);
}

void CollectibleControllerBase::EnsureComponents() {
    if (!rb2d) rb2d = object().GetComponent<engine::RigidBody2D>();
    if (!col) col = object().GetComponent<engine::Collider2D>();
}

void CollectibleControllerBase::MoveToTransform(engine::Ref<engine::RigidBody2D> otherRb2d) {
    EnsureComponents();
    col->SetEnabled(false);
    vel = rb2d->velocity;
    target = otherRb2d;
    startPos = rb2d->Position();
    rb2d->isKinematic = true;
}

void CollectibleControllerBase::OnFrame() {
    if (target) UpdateMovement();
}

void CollectibleControllerBase::UpdateMovement() {
    t = duration > 0 ? t + engine::time::FrameTime() / duration : 1;
    vel *= velocityDampening;
    travel += vel * engine::time::kPhysicsStepTime;
    transform().SetPosition({engine::Lerp(startPos + travel, target->Position(), t), 0});
    if (t < 1) return;
    MovementComplete();
    engine::Destroy(object());
}

}  // namespace game
