/*
 * Runs the physics world: it matches the library's solids to the enabled bodies and colliders,
 * advances them by a step and gathers the contacts to report. Step does this in a fixed order, and
 * listeners hear of contacts only at its end. Triggers never become solids; they are tested pair
 * by pair through Overlaps, which the box query uses too. When no body is free to move there are
 * no solids and the world is not stepped, but triggers are still tested.
 */
#include "engine/physics/simulation.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kTouchingGap = 0.01f;

/// The component that stands for a solid from one step to the next.
const Component* KeyOf(const Solid::Def& def) {
    if (def.mass > 0) return def.body.Get();
    return def.members.front().collider.Get();
}

bool Intersect(const Bounds& a, const Bounds& b) {
    // Boxes that only touch count, to agree with the distance of 0 that AnyPenetration accepts.
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

struct AnyPenetration : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Once set it stays set, whatever further points report.
        found = found || point.getDistance() <= 0;
        return 0;
    }

    bool found = false;
};

float TotalImpulse(const btPersistentManifold& manifold) {
    float total = 0;
    for (int i = 0; i < manifold.getNumContacts(); ++i) total += manifold.getContactPoint(i).getAppliedImpulse();
    return total;
}

}  // namespace

Simulation::Simulation() : settings(resources::Load<PhysicsSettings>("PhysicsSettings")) {
    // A pair that needBroadphaseCollision turns down is neither pushed apart nor found among the
    // manifolds.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Twice the library's own count: a thin slice that lands on its edge under the table's strong gravity is pushed
    // back out of what it hit within the step, rather than rocking its way in.
    world.getSolverInfo().m_numIterations = 20;
    OnPhase(Phase::Physics).Subscribe(this, &Simulation::Step);
    OnPhase(Phase::Interpolation).Subscribe(this, &Simulation::Interpolate);
}

// Compares bounds first, as testing the pieces is far dearer. Layers are not looked at here, so
// callers check them beforehand.
bool Simulation::Overlaps(const ColliderShape& shape, const btTransform& pose, Collider& collider) {
    if (!Intersect(shape.WorldBounds(pose), collider.WorldBounds())) return false;
    AnyPenetration penetration;
    for (const ColliderShape::Piece& piece : shape.Pieces()) {
        for (const ColliderShape::Piece& otherPiece : collider.CurrentShape()->Pieces()) {
            PlacedPiece a(piece, pose);
            PlacedPiece b(otherPiece, PoseOf(collider.transform()));
            world.contactPairTest(&a, &b, penetration);
            if (penetration.found) return true;
        }
    }
    return false;
}

bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Solid::Def& first = Solid::Of(*static_cast<btCollisionObject*>(a->m_clientObject)).Definition();
    // At least one side must be a moving body. A body without colliders has no members, which has
    // to be ruled out before front() is called. The first collider's layer stands for the whole
    // solid.
    const Solid::Def& second = Solid::Of(*static_cast<btCollisionObject*>(b->m_clientObject)).Definition();
    return (first.body || second.body) && !first.members.empty() && !second.members.empty() &&
           settings->Collide(first.members.front().layer, second.members.front().layer);
}

void Simulation::Step() {
    RefreshSolids();
    std::vector<Contact> contacts;
    if (!solids.empty()) {
        for (const auto& solid : solids) solid->BeforeStep(gravity);
        // With no substeps allowed, the library advances once by exactly the time given instead of
        // saving up time.
        world.stepSimulation(time::kPhysicsStepTime, /*maxSubSteps=*/0);
        for (const auto& solid : solids) solid->AfterStep();
        FindCollisions(contacts);
    }
    FindTriggerOverlaps(contacts);
    // Listeners may enable or disable colliders, so they are called only when no loop over the
    // colliders is running. An empty list is reported too, since that is how the last contacts
    // end.
    reporter.Report(contacts);
}

void Simulation::Interpolate() {
    for (const auto& solid : solids) solid->ShowBetweenSteps(time::PhysicsBlend());
}

std::vector<Solid::Def> Simulation::WantedSolids() const {
    // A mass of 0 would make KeyOf take the body for a fixed solid and look for a first collider
    // that it may not have.
    constexpr float kLightest = 1e-4f;
    std::vector<Solid::Def> wanted;
    std::unordered_map<const RigidBody*, std::size_t> indexOfBody;
    for (RigidBody* body : bodies) {
        if (body->isKinematic) continue;
        indexOfBody[body] = wanted.size();
        wanted.push_back({body, std::max(body->mass, kLightest)});
    }
    if (wanted.empty()) return {};  // With nothing to push, there is nothing to simulate.

    for (Collider* collider : colliders) {
        if (collider->isTrigger || collider->CurrentShape()->Pieces().empty()) continue;
        // Colliders of a free body join its solid. One with no body, or with a kinematic one, is
        // not found here and gets a solid to itself.
        const auto moving = indexOfBody.find(collider->AttachedBody().Get());
        Solid::Def& def = moving == indexOfBody.end() ? wanted.emplace_back() : wanted[moving->second];
        def.members.push_back({collider, collider->CurrentShape(), collider->object().Layer()});
    }
    return wanted;
}

// Keeps the solids whose definition is unchanged, so that the library's state for them lasts from
// step to step. The others are removed and built anew.
void Simulation::RefreshSolids() {
    std::vector<Solid::Def> wanted = WantedSolids();
    // Points into wanted, which therefore must not grow or shrink from here on.
    std::unordered_map<const Component*, Solid::Def*> missing;
    for (Solid::Def& def : wanted) missing[KeyOf(def)] = &def;

    const auto removed = std::erase_if(solids, [&missing](const auto& solid) {
        const auto match = missing.find(KeyOf(solid->Definition()));
        if (match == missing.end() || *match->second != solid->Definition()) return true;
        // What is left in the map after this pass has no solid yet.
        missing.erase(match);
        return false;
    });
    if (removed > 0) {
        for (const auto& solid : solids) solid->Wake();  // It may have lain on what is gone.
    }
    for (Solid::Def& def : wanted) {
        if (missing.contains(KeyOf(def))) solids.push_back(std::make_unique<Solid>(world, std::move(def)));
    }
}

void Simulation::FindCollisions(std::vector<Contact>& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // The library also keeps points that are slightly apart. A gap of 0.005 counts as
            // touching; a gap of 0.02 counts only if an impulse was applied there.
            if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
            // The library's normal points from its second body to its first, so body 0 has to be
            // a.
            contacts.push_back({.a = Solid::Of(*manifold.getBody0()).ColliderOfPiece(point.m_index0),
                                .b = Solid::Of(*manifold.getBody1()).ColliderOfPiece(point.m_index1),
                                .point = FromBullet(point.getPositionWorldOnB()),
                                .normal = FromBullet(point.m_normalWorldOnB),
                                .impulse = TotalImpulse(manifold)});
            // One contact stands for the manifold, placed at its first touching point but carrying
            // the impulse of all its points.
            break;
        }
    }
}

void Simulation::FindTriggerOverlaps(std::vector<Contact>& contacts) {
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        const Ref<RigidBody> body = trigger->AttachedBody();
        // Two triggers find each other twice, once from each side, which the reporter reduces to
        // one pair. The body test also keeps a trigger from meeting itself.
        for (Collider* other : colliders) {
            // The same body, or none on either side, is no contact.
            if (settings->Collide(trigger->object().Layer(), other->object().Layer()) &&
                other->AttachedBody() != body &&
                Overlaps(*trigger->CurrentShape(), PoseOf(trigger->transform()), *other)) {
                contacts.push_back({.a = trigger, .b = other, .isTrigger = true});
            }
        }
    }
}

}  // namespace engine
