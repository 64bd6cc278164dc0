/*
 * Describes a body's fields to the schema and keeps it in the simulation's list while it is
 * enabled. The list holds raw pointers, so OnDisabled has to take out what OnEnabled put in.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/describe.h"
#include "engine/physics/simulation.h"
#include "engine/scene/time.h"

namespace engine {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("mass", &RigidBody::mass);
    schema.Field("drag", &RigidBody::drag);
    schema.Field("angularDrag", &RigidBody::angularDrag);
    schema.Field("useGravity", &RigidBody::useGravity);
    schema.Field("isKinematic", &RigidBody::isKinematic);
    schema.Field("isInterpolated", &RigidBody::isInterpolated);
    schema.Field("freezePosition", &RigidBody::freezePosition);
    schema.Field("freezeRotation", &RigidBody::freezeRotation);
}

void RigidBody::AddForce(const Vec3& force) {
    // A force of 10 on a mass of 2 adds 5 times the step time to the velocity.
    AddImpulse(force * time::kPhysicsStepTime);
}

void RigidBody::OnEnabled() {
    Service<Simulation>().bodies.push_back(this);
}
void RigidBody::OnDisabled() {
    std::erase(Service<Simulation>().bodies, this);
}

}  // namespace engine
