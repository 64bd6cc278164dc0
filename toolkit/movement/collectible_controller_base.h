#pragma once

#include "core/framework/custom_behaviour.h"

namespace engine {
class Collider2D;
class RigidBody2D;
}  // namespace engine

namespace game {

/// A 2D pickup that flies to whoever collects it, and is then destroyed.
class CollectibleControllerBase : public CustomBehaviour {
public:
    static void Describe(engine::Schema<CollectibleControllerBase>& schema);

    virtual void MoveToTransform(engine::Ref<engine::RigidBody2D> otherRb2d);

    float duration = 0.2f;
    float velocityDampening = 0.2f;  ///< The share of its own speed that it keeps from frame to frame.

protected:
    void OnCreated() override { EnsureComponents(); }
    void OnFrame() override;
    virtual void EnsureComponents();
    virtual void UpdateMovement();
    virtual void MovementComplete() = 0;

    engine::Ref<engine::RigidBody2D> rb2d;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::RigidBody2D> target;

private:
    engine::Vec2 startPos;
    engine::Vec2 travel;  ///< How far its own speed has carried it since.
    engine::Vec2 vel;
    float t = 0;
};

}  // namespace game
