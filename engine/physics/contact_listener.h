#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct Collision {
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;        ///< Away from the other collider.
    float impulse = 0;  ///< With which they were pushed apart in this step.
};

/// A component derives from this to hear of the contacts of the colliders on its object, or of its object's body.
/// One side of a collision is a body that is not kinematic; one side of a trigger overlap has a body of any kind.
/// A contact that ends because a collider is destroyed is not reported.
class ContactListener {
public:
    virtual void OnCollisionBegan(const Collision&) {}
    /// At each further physics step.
    virtual void OnCollisionContinued(const Collision&) {}
    virtual void OnCollisionEnded(const Collision&) {}

    virtual void OnTriggerBegan(Collider& /*other*/) {}
    virtual void OnTriggerContinued(Collider& /*other*/) {}
    virtual void OnTriggerEnded(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
