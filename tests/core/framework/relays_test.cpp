/*
 * Covers small components that pass on or follow what happens to other objects. Bodies fall
 * through triggers in 2D and 3D while each relay's events are written down as letters, and the
 * collider setup of Trigger3D is checked for leftovers. The remaining tests work out where
 * followers, a rotater and an animator parameter must stand after a known number of frames.
 */
#include <gmock/gmock.h>

#include "core/framework/relays/trigger_3d.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/animation/animator.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;
using testing::MatchesRegex;

using RelaysTest = WorldTest;

namespace {

/// Writes E, S or X for each event.
auto WritingTo(std::string& events) {
    // The event type indexes the string, so this relies on enter, stay and exit having the values
    // 0, 1 and 2. The lambda keeps a reference, so the string must outlive the subscription.
    return [&events](auto&, RelayEventType type) { events += "ESX"[static_cast<int>(type)]; };
}

}  // namespace

TEST_F(RelaysTest, EachKindReportsABodyThatFallsThroughATriggerOntoAFloorThatIsThenTakenAway) {
    const Ref<Object> gate = Spawn(R"({"position": [0, 3, 0], "components": {
        "BoxCollider": {}, "Trigger3D": {}, "TriggerRelay": {}, "BoxCollider2D": {"isTrigger": true}, "Trigger2DRelay": {}}})");
    const Ref<Object> floor = Spawn(
        R"({"components": {"BoxCollider": {}, "CollisionRelay": {}, "BoxCollider2D": {}, "Collision2DRelay": {}}})");
    // Their own relays have no subscribers.
    Spawn(R"({"position": [0, 5, 0], "components": {"RigidBody": {}, "SphereCollider": {}, "CollisionRelay": {}}})");
    Spawn(
        R"({"position": [0, 5, 0], "components": {"RigidBody2D": {}, "CircleCollider2D": {}, "Trigger2DRelay": {}}})");

    std::string events[5];
    gate->GetComponent<TriggerRelay>()->onTriggerEvent = WritingTo(events[0]);
    gate->GetComponent<Trigger2DRelay>()->onTrigger2DEvent = WritingTo(events[1]);
    floor->GetComponent<CollisionRelay>()->onCollisionEvent = WritingTo(events[2]);
    floor->GetComponent<Collision2DRelay>()->onCollision2DEvent = WritingTo(events[3]);
    gate->GetComponent<Trigger3D>()->onTriggerEvent.Subscribe(
        [&](Trigger3D::EventType type, Collider& other, Trigger3D&) { WritingTo(events[4])(other, type); });
    RunFor(2);
    // Moving the floor far down ends the contact, which gives the collision relays their exit.
    floor->transform().SetPosition({0, -50, 0});
    RunFor(0.2f);
    // The whole string must match: one short touch, such as a bounce, may come first, then an
    // enter, at least one stay and an exit. EXESSX passes, while EX and ESS do not.
    for (const std::string& heard : events) EXPECT_THAT(heard, MatchesRegex("(ES*X)?ES+X"));
}

TEST_F(RelaysTest, ATriggerIsLeftWithOneColliderOfTheKindAskedFor) {
    const Ref<Object> gate = Spawn(R"({"components": {"SphereCollider": {}, "BoxCollider": {}, "Trigger3D": {}}})");
    const Ref<BoxCollider> box = gate->GetComponent<BoxCollider>();
    EXPECT_EQ(gate->GetComponent<Trigger3D>()->EnsureCollider<BoxCollider>(), box);
    // The sphere is gone only after a step, so the count is taken afterwards.
    Step();
    EXPECT_EQ(gate->GetComponents<Collider>().size(), 1);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(gate->Layer(), layers::Index("Trigger"));

    MeshAssets::Utility::SetupTrigger3D(*gate, std::make_shared<Mesh>(Geometry()));
    Step();
    // The reference turns false because the box was destroyed when the mesh collider took its
    // place.
    EXPECT_FALSE(box);
    EXPECT_TRUE(gate->GetComponent<MeshCollider>()->IsConvex());
    EXPECT_TRUE(gate->GetComponent<Trigger3D>()->col()->isTrigger);
}

TEST_F(RelaysTest, FollowersCloseTheirShareOfTheDistance) {
    const Ref<Object> root = Spawn(R"({"children": {
        "Goal": {"position": [10, 0, 0], "scale": 2, "components": {"MeshRenderer": {}}},
        "Chaser": {"components": {"FollowObject": {"target": "Goal"}, "Rotater": {"rotateSpeed": 600}}},
        "Pin": {"components": {"ConstrainToVertex": {"mf": "Goal", "vertixId": 1, "followRate": 30}}}}})");
    // Vertex 1 lies at (0, 4, 0), which the goal's scale of 2 and position put at (10, 8, 0) in
    // the world.
    root->Child(0).GetComponent<Renderer>()->SetMesh(std::make_shared<Mesh>(Geometry{.positions = {{}, {0, 4, 0}}}));
    Step(2);  // One physics step.
    // One physics step closes a tenth of the ten units.
    EXPECT_TRUE(IsNear(root->Child(1).transform().Position(), Vec3(1, 0, 0)));
    // 600 degrees per second over two frames of 1/60 s make 20.
    EXPECT_NEAR(ToEuler(root->Child(1).transform().Rotation()).z, 20, 0.01f);
    // A rate of 30 closes half of the gap per frame, so two frames cover three quarters: (7.5, 6).
    EXPECT_TRUE(IsNear(root->Child(2).transform().Position(), Vec3(7.5f, 6, 0)));
}

TEST_F(RelaysTest, AnAnimatorsDelayRunsDownUnlessItIsAHundred) {
    const Ref<Animator> animator = Spawn(R"({"components": {"AnimationDelay": {}, "Animator": {"controller": {
        "parameters": {"Delay": 0.5}, "states": {"Idle": {"length": 1, "loop": true, "everyFrame": "CountDelay"}}}}}})")
                                       ->GetComponent<Animator>();
    RunFor(1);
    // One second takes 0.5 down to -0.5, so the count does not stop at zero.
    EXPECT_NEAR(animator->GetFloat("Delay"), -0.5f, 0.02f);
    animator->SetFloat("Delay", 100);
    RunFor(1);
    EXPECT_EQ(animator->GetFloat("Delay"), 100);
}
