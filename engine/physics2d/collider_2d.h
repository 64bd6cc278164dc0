#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RigidBody2D;

/// A circle, or the inside of a closed line that may be concave and may run either way round.
struct Outline2D {
    bool operator==(const Outline2D&) const = default;

    std::vector<Vec2> points;  ///< Just the centre, for a circle.
    float radius = 0;          ///< Zero for a polygon.
};

/// A shape in the xy plane. It moves with the nearest RigidBody2D on or above its object; without one it is immovable.
/// Its fields may be changed at any time.
class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& schema);

    Ref<RigidBody2D> AttachedBody() const;
    /// In its object's space, before `offset`.
    virtual Outline2D LocalOutline() const = 0;

    Vec2 offset;
    bool isTrigger = false;  ///< Reports what overlaps it, and stops nothing.
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;  ///< Mass per square unit, for a body that works out its own mass.

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
