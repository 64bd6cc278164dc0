/*
 * Registers the concrete 2D physics components with a type registry; the abstract Collider2D is
 * not among them.
 */
#include "engine/physics2d/physics2d_types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics2d/shape_colliders_2d.h"

namespace engine {

void AddPhysics2DTypes(TypeRegistry& types) {
    types.Add<RigidBody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
}

}  // namespace engine
