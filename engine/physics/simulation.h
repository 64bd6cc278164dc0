#pragma once

// Private to engine/physics/.

#include "engine/base/service.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/solid.h"

namespace engine {

/// The service that moves bodies. Each step it brings its solids into line with the components as they are, so no
/// component has to announce a change.
class Simulation : public Tracked, private btOverlapFilterCallback {
public:
    Simulation();

    bool Overlaps(const ColliderShape& shape, const btTransform& pose, Collider& collider);

    // The enabled ones, oldest first.
    std::vector<Collider*> colliders;
    std::vector<RigidBody*> bodies;
    Vec3 gravity{0, -9.81f, 0};

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void Step();
    void Interpolate();
    std::vector<Solid::Def> WantedSolids() const;
    void RefreshSolids();
    void FindCollisions(std::vector<Contact>& contacts);
    void FindTriggerOverlaps(std::vector<Contact>& contacts);

    std::shared_ptr<const PhysicsSettings> settings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Solid>> solids;
    ContactReporter reporter;
};

}  // namespace engine
