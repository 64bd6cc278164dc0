/*
 * Lists the shared collider fields for the schema and keeps the enabled colliders registered with
 * Simulation2D, which reads them anew each step. The body is looked up on every call, so moving
 * the object under another parent needs no notice.
 */
#include "engine/physics2d/collider_2d.h"

#include "engine/assets/describe.h"
#include "engine/physics2d/simulation_2d.h"

namespace engine {

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("offset", &Collider2D::offset);
    schema.Field("isTrigger", &Collider2D::isTrigger);
    schema.Field("friction", &Collider2D::friction);
    schema.Field("bounciness", &Collider2D::bounciness);
    schema.Field("density", &Collider2D::density);
}

Ref<RigidBody2D> Collider2D::AttachedBody() const {
    return object().GetComponentInParents<RigidBody2D>();
}

void Collider2D::OnEnabled() {
    Service<Simulation2D>().colliders.push_back(this);
}
void Collider2D::OnDisabled() {
    // Keeps the order of the rest, so the list stays oldest first.
    std::erase(Service<Simulation2D>().colliders, this);
}

}  // namespace engine
