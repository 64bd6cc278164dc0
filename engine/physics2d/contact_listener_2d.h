#pragma once

#include "engine/physics2d/collider_2d.h"

namespace engine {

struct Collision2D {
    Ref<Collider2D> other;
    Vec2 point;
    Vec2 normal;  ///< Away from the other collider.
    float impulse = 0;
};

/// What ContactListener is in three dimensions, under the same rules.
class ContactListener2D {
public:
    virtual void OnCollisionBegan(const Collision2D&) {}
    virtual void OnCollisionContinued(const Collision2D&) {}
    virtual void OnCollisionEnded(const Collision2D&) {}

    virtual void OnTriggerBegan(Collider2D& /*other*/) {}
    virtual void OnTriggerContinued(Collider2D& /*other*/) {}
    virtual void OnTriggerEnded(Collider2D& /*other*/) {}

protected:
    ~ContactListener2D() = default;
};

}  // namespace engine
