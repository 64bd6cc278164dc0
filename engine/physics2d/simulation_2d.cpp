/*
 * Runs the 2D physics step. Step first rebuilds the solids whose components changed, lets them
 * take in component values, advances the Box2D world and writes the results back. It then gathers
 * collisions from the library's contact list and trigger overlaps from its own queries, and hands
 * both to the reporter together. Between steps, Interpolate only moves what is shown.
 */
#include "engine/physics2d/simulation_2d.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// The component that stands for a solid from one step to the next.
const Component* KeyOf(const Solid2D::Def& def) {
    // A body's solid is known by the body, an immovable one by its single collider; a definition
    // with neither gives null.
    if (def.body || def.members.empty()) return def.body.Get();
    return def.members.front().collider.Get();
}

struct FixturesInBox : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning false would end the query at the first fixture.
        return true;
    }

    std::vector<b2Fixture*> found;
};

}  // namespace

Simulation2D::Simulation2D() : settings(resources::Load<PhysicsSettings>("PhysicsSettings")), world({0, kGravity}) {
    world.SetContactFilter(this);
    world.SetAllowSleeping(false);  // A sleeper would not notice that what it lies on was put elsewhere.
    OnPhase(Phase::Physics).Subscribe(this, &Simulation2D::Step);
    OnPhase(Phase::Interpolation).Subscribe(this, &Simulation2D::Interpolate);
}

// Triggers are not left to the library, which sees only the overlaps of dynamic bodies.
bool Simulation2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Refusing sensors here means that no contact is made for them, so FindCollisions never meets
    // a trigger and FindOverlaps has to look for them.
    return !a->IsSensor() && !b->IsSensor() &&
           settings->Collide(Solid2D::MemberOf(*a).layer, Solid2D::MemberOf(*b).layer);
}

void Simulation2D::Step() {
    RefreshSolids();
    for (const auto& solid : solids) solid->BeforeStep();
    world.Step(time::kPhysicsStepTime, kVelocityIterations, kPositionIterations);
    // All components hold their new values before contacts are reported, so listeners see a
    // finished step.
    for (const auto& solid : solids) solid->AfterStep();

    Contacts contacts;
    FindCollisions(contacts);
    for (const auto& solid : solids) {
        for (b2Fixture* fixture = solid->Native().GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) FindOverlaps(*fixture, contacts);
        }
    }
    reporter.Report(contacts);
}

void Simulation2D::Interpolate() {
    for (const auto& solid : solids) solid->ShowBetweenSteps(time::PhysicsBlend());
}

std::vector<Solid2D::Def> Simulation2D::WantedSolids() const {
    std::vector<Solid2D::Def> wanted;
    std::unordered_map<const RigidBody2D*, std::size_t> indexOfBody;
    for (RigidBody2D* body : bodies) {
        // An index and not a pointer, since wanted may move its elements as it grows.
        indexOfBody[body] = wanted.size();
        wanted.push_back(Solid2D::Def::Of(*body));
    }
    for (Collider2D* collider : colliders) {
        const auto moving = indexOfBody.find(collider->AttachedBody().Get());
        // A collider with no body, or whose body is not enabled, is not found in the map and gets
        // an immovable solid of its own.
        Solid2D::Def& def = moving == indexOfBody.end() ? wanted.emplace_back() : wanted[moving->second];
        def.members.push_back(Solid2D::Member::Of(*collider, def.body ? def.body->object() : collider->object()));
    }
    return wanted;
}

void Simulation2D::RefreshSolids() {
    // These point into solids, which must stay unchanged until the loop below is done.
    std::unordered_map<const Component*, std::unique_ptr<Solid2D>*> old;
    for (auto& solid : solids) old[KeyOf(solid->Definition())] = &solid;

    std::vector<std::unique_ptr<Solid2D>> fresh;
    for (Solid2D::Def& def : WantedSolids()) {
        const auto match = old.find(KeyOf(def));
        const bool isSame = match != old.end() && (*match->second)->Definition() == def;
        // An unchanged solid moves over with its simulation state; def is given away only where a
        // new one is built.
        fresh.push_back(isSame ? std::move(*match->second) : std::make_unique<Solid2D>(world, std::move(def)));
    }
    // Solids that were replaced or are no longer wanted are destroyed here, after the new ones
    // have been made.
    solids = std::move(fresh);
}

void Simulation2D::FindCollisions(Contacts& contacts) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounding boxes overlap while the shapes do not touch.
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Manifold& solved = *contact->GetManifold();
        float impulse = 0;
        // One sum for the whole contact: points with 1.5 and 0.5 report 2.
        for (int i = 0; i < solved.pointCount; ++i) impulse += solved.points[i].normalImpulse;
        contacts.push_back({.a = Solid2D::MemberOf(*contact->GetFixtureA()).collider,
                            .b = Solid2D::MemberOf(*contact->GetFixtureB()).collider,
                            .point = FromBox2D(manifold.points[0]),
                            .normal = -FromBox2D(manifold.normal),
                            .impulse = impulse});
    }
}

void Simulation2D::FindOverlaps(b2Fixture& trigger, Contacts& contacts) {
    const Solid2D::Member& own = Solid2D::MemberOf(trigger);
    FixturesInBox near;
    // Boxes only narrow the search, and the trigger finds itself too; the checks below drop it, as
    // it shares its own body. Two overlapping triggers are added twice, once from each side.
    world.QueryAABB(&near, trigger.GetAABB(0));
    for (b2Fixture* fixture : near.found) {
        const Solid2D::Member& other = Solid2D::MemberOf(*fixture);
        // The same body, or none on either side, is no contact.
        if (own.collider->AttachedBody() != other.collider->AttachedBody() &&
            settings->Collide(own.layer, other.layer) &&
            b2TestOverlap(trigger.GetShape(), 0, fixture->GetShape(), 0, trigger.GetBody()->GetTransform(),
                          fixture->GetBody()->GetTransform())) {
            contacts.push_back({.a = own.collider, .b = other.collider, .isTrigger = true});
        }
    }
}

}  // namespace engine
