/*
 * Lists enabled colliders with the Simulation and makes their shapes on demand. CurrentShape has
 * the derived class fill a shape through Build, then keeps it until the scale or a field changes.
 */
#include "engine/physics/collider.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
    schema.Field("friction", &Collider::friction);
    schema.Field("bounciness", &Collider::bounciness);
}

Ref<RigidBody> Collider::AttachedBody() const {
    return object().GetComponentInParents<RigidBody>();
}

Bounds Collider::WorldBounds() {
    return CurrentShape()->WorldBounds(PoseOf(transform()));
}

const std::shared_ptr<const ColliderShape>& Collider::CurrentShape() {
    // Something shrunk to nothing keeps a speck of a shape, as the solver cannot take a flat one.
    constexpr float kSmallestScale = 1e-3f;
    const Vec3 scale = glm::max(glm::abs(transform().Scale()), kSmallestScale);
    // Scales less than about 0.00001 apart count as equal, so rounding does not cause a rebuild.
    if (!shape || !NearlyEqual(scale, shapeScale)) {
        // Builds a new shape and leaves the old one unaltered, as others may still share it.
        const auto fresh = std::make_shared<ColliderShape>();
        Build(*fresh, scale);
        shape = fresh;
        shapeScale = scale;
    }
    return shape;
}

void Collider::OnEnabled() {
    Service<Simulation>().colliders.push_back(this);
}
void Collider::OnDisabled() {
    std::erase(Service<Simulation>().colliders, this);
}

}  // namespace engine
