#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Lets gravity and collisions move its object. Code may still put the object anywhere through its transform.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    /// Each changes the velocity at once; a force by as much as it does in one physics step.
    void AddForce(const Vec3& force);
    void AddImpulse(const Vec3& impulse) { velocity += impulse / mass; }

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians per second.

    float mass = 1;
    float drag = 0;  ///< Per second.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;     ///< Moved only through its transform; it pushes other bodies.
    bool isInterpolated = false;  ///< Shown between its last two steps, which is smooth but a step late.
    Vec3 freezePosition;          ///< 1 on each world axis along which it must not move.
    Vec3 freezeRotation;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
