#pragma once

#include "core/framework/custom_behaviour.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game {

/// Steers a body over the ground. Its collider wants little friction, which works against the acceleration.
class MovementController : public CustomBehaviour {
public:
    /// The dampings apply once in each physics step.
    struct MoveSettings {
        static void Describe(engine::Schema<MoveSettings>& schema);

        float moveAcceleration = 5;
        float maxSpeed = 2;
        float reverseDamp = 0.95f;     ///< The share of its speed that it keeps while steered against it.
        float projectionDamp = 0.05f;  ///< The share of its sideways speed that it loses.
        float brakeDamp = 0.85f;       ///< The share of its speed that it keeps while not steered.
    };

    static void Describe(engine::Schema<MovementController>& schema);

    void OnValueChanged() override;
    virtual const MoveSettings& currentMoveSetting() const { return IsGrounded() ? groundSetting : airSetting; }
    /// Call it at each physics step. Without a horizontal direction it brakes.
    virtual void Move(engine::Vec3 dir);
    virtual bool IsGrounded() const;
    /// From its middle to its underside.
    virtual float GetRayDistance() const;

    engine::LayerMask groundCheckLayerMask = engine::LayerMask::All();
    MoveSettings groundSetting;
    MoveSettings airSetting;

protected:
    void OnCreated() override { OnValueChanged(); }
    virtual void ApplyMovement(engine::Vec3 dir);
    virtual void ApplyBrake();

    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Collider> col;
};

}  // namespace game
