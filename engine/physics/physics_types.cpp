/*
 * Registers the physics settings, the rigid body and the concrete colliders in one call; a new
 * collider type belongs in this list.
 */
#include "engine/physics/physics_types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"

namespace engine {

void AddPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, RigidBody, BoxCollider, SphereCollider, CapsuleCollider, VesselCollider, MeshCollider>();
}

}  // namespace engine
