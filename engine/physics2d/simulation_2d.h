#pragma once

// Private to engine/physics2d/.

#include "engine/base/service.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/physics2d/solid_2d.h"

namespace engine {

/// The service that moves 2D bodies. Each step it brings its solids into line with the components as they are, so no
/// component has to announce a change.
class Simulation2D : public Tracked, private b2ContactFilter {
public:
    Simulation2D();

    // The enabled ones, oldest first.
    std::vector<Collider2D*> colliders;
    std::vector<RigidBody2D*> bodies;

private:
    using Reporter = ContactReporterOf<ContactListener2D, Collision2D>;
    using Contacts = std::vector<Reporter::Contact>;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void Step();
    void Interpolate();
    std::vector<Solid2D::Def> WantedSolids() const;
    void RefreshSolids();
    void FindCollisions(Contacts& contacts);
    void FindOverlaps(b2Fixture& trigger, Contacts& contacts);

    std::shared_ptr<const PhysicsSettings> settings;
    b2World world;
    std::vector<std::unique_ptr<Solid2D>> solids;
    Reporter reporter;
};

}  // namespace engine
