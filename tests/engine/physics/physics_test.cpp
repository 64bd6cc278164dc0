/*
 * Exercises bodies, colliders and queries together in a running world. Floor and Ball spawn the
 * usual scene, and a Feeler on the ball writes down contacts as text, so that one comparison
 * checks both what happened and in which order. Tests change bodies or transforms directly, let
 * time pass and look at where things ended up. Queries are asked straight after a move, without a
 * step between.
 */
#include "engine/physics/physics.h"

#include "engine/assets/type_registry.h"
#include "engine/base/random.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

// Each event adds a word, the other object's name and a space, so expected strings end with a
// space. The normal is that of the latest hit.
struct Feeler : Component, ContactListener {
    void OnCollisionBegan(const Collision& collision) override {
        felt += "hit:" + collision.other->object().Name() + " ";
        normal = collision.normal;
    }
    void OnCollisionEnded(const Collision& collision) override {
        felt += "left:" + collision.other->object().Name() + " ";
    }
    void OnTriggerBegan(Collider& other) override { felt += "in:" + other.object().Name() + " "; }
    void OnTriggerEnded(Collider& other) override { felt += "out:" + other.object().Name() + " "; }

    std::string felt;
    Vec3 normal;
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { Service<TypeRegistry>().Add<Feeler>(); }

    Ref<Object> Floor() {
        // The box is 2 high and centred at -1, which puts the surface at y = 0.
        return Spawn(
            R"({"name": "Floor", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [20, 2, 20]}}})");
    }
    Ref<RigidBody> Ball() {
        return Spawn(R"({"name": "Ball", "position": [0, 5, 0],
                         "components": {"SphereCollider": {}, "RigidBody": {}, "Feeler": {}}})")
            ->GetComponent<RigidBody>();
    }
};

TEST_F(PhysicsTest, ABodyFallsThroughATriggerLandsAndCanBeThrownOff) {
    Floor();
    Spawn(R"({"name": "Zone", "position": [0, 3, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
    // A solid box in the ball's path, but on the Liquid layer, which must not stop the ball. It
    // leaves no entry in the log either.
    Spawn(R"({"layer": "Liquid", "position": [0, 2, 0], "components": {"BoxCollider": {}}})");
    const Ref<RigidBody> ball = Ball();
    const Ref<Feeler> feeler = ball->object().GetComponent<Feeler>();
    RunFor(0.5f);
    // Free fall without drag: 9.81 * 0.5, about 4.9 downwards.
    EXPECT_NEAR(ball->velocity.y, -9.81f * 0.5f, 0.01f);
    RunFor(4);
    EXPECT_TRUE(IsNear(ball->transform().Position(), {0, 0.5f, 0}, 0.02f));
    // Takes the log and empties it, so the check after the impulse sees new events alone. The
    // trigger reports entry and exit but does not slow the ball.
    EXPECT_EQ(std::exchange(feeler->felt, {}), "in:Zone out:Zone hit:Floor ");
    // The normal points from the floor towards the ball that holds the Feeler.
    EXPECT_TRUE(IsNear(feeler->normal, kUp, 0.01f));

    ball->AddImpulse({0, 4, 0});
    RunFor(0.3f);
    EXPECT_EQ(feeler->felt, "left:Floor ");
}

TEST_F(PhysicsTest, CodeMayHoldMoveFreezeAndRemoveABody) {
    const Ref<RigidBody> ball = Ball();
    Transform& pose = ball->transform();
    // A kinematic body is left where it is by gravity.
    ball->isKinematic = true;
    RunFor(1);
    EXPECT_EQ(pose.Position(), Vec3(0, 5, 0));

    ball->isKinematic = false;
    // Freezing y holds the height while x stays free. With drag the speed dies away exponentially,
    // and the distance covered tends to 5 / 5 = 1.
    ball->freezePosition = {0, 1, 0};
    ball->drag = 5;
    ball->velocity = {5, 0, 0};
    RunFor(3);
    EXPECT_TRUE(IsNear(pose.Position(), {1, 5, 0}, 0.06f));

    // A position set from code is taken over by the simulation and not overwritten by the body's
    // old one.
    pose.SetPosition({7, 7, 7});
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(pose.Position(), {7, 7, 7}));

    ball->velocity = {5, 0, 0};
    DestroyComponent(ball);
    RunFor(1);
    // The tolerance leaves room for one more step, 5 / 60 or about 0.083, before the removal takes
    // effect. After that nothing moves the object, though it had speed.
    EXPECT_TRUE(IsNear(pose.Position(), {7, 7, 7}, 0.11f));
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyEveryFrame) {
    const Ref<RigidBody> ball = Ball();
    ball->useGravity = false;
    ball->isInterpolated = true;
    ball->velocity = {6, 0, 0};
    // A few frames first, so that the interpolation has two states to blend.
    Step(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball->transform().Position().x;
        Step();
        // 6 units a second over 60 frames is 0.1 a frame. Without interpolation, frames with more
        // or fewer physics steps would show as uneven moves.
        EXPECT_NEAR(ball->transform().Position().x - before, 0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, ASleepingBodyRidesAMovedColliderAndFallsWhenItGoes) {
    const Ref<Object> floor = Floor();
    // The body is on the parent and its two colliders are on children, so they move as one rigid
    // table.
    const Ref<RigidBody> table = Spawn(R"({"position": [0, 2, 0], "components": {"RigidBody": {}}, "children": {
        "Left": {"position": [-1, 0, 0], "components": {"BoxCollider": {}}},
        "Right": {"position": [1, 0, 0], "components": {"BoxCollider": {}}}}})")
                                     ->GetComponent<RigidBody>();
    // Long enough for the table to land and come to rest before the floor moves.
    RunFor(5);
    for (int frame = 1; frame <= 60; ++frame) {
        // Raises the floor by 1 in 60 small moves. A sleeping body has to be woken by this, or the
        // floor would pass through it; its centre ends 0.5 above the new surface, at 1.5.
        floor->transform().SetPosition({0, static_cast<float>(frame) / 60, 0});
        Step();
    }
    RunFor(5);
    EXPECT_TRUE(IsNear(table->transform().Position(), {0, 1.5f, 0}, 0.05f));
    // Removing the support must wake it again, or it would hang in the air.
    Destroy(floor);
    RunFor(1);
    EXPECT_LT(table->transform().Position().y, -2);
}

TEST_F(PhysicsTest, AVesselKeepsSmallFastPiecesAndTheSameSeedGivesTheSameHeap) {
    const auto heap = [this] {
        Spawn(R"({"components": {"VesselCollider": {"profile": [[0, 0.2], [0.7, 0.2], [1.3, 0.6], [1.5, 1.4]]}}})");
        // An inactive template: it takes no part in the simulation, and each copy is switched on
        // once it is placed.
        const Ref<Object> piece = Spawn(R"({"active": false, "scale": 0.16,
                                            "components": {"SphereCollider": {}, "RigidBody": {}}})");
        std::vector<Ref<Object>> pieces;
        for (int i = 0; i < 80; ++i) {
            // Values in braces are evaluated from left to right, so x is drawn before z on every
            // run. The repeat below needs that fixed order.
            pieces.push_back(Instantiate(*piece, {random::Range(-0.8f, 0.8f), 3, random::Range(-0.8f, 0.8f)}, {}));
            pieces.back()->SetActive(true);
            pieces.back()->GetComponent<RigidBody>()->velocity = {0, -4, 0};
            Step(2);
        }
        RunFor(2);
        std::vector<Vec3> places;
        for (const Ref<Object>& fallen : pieces) places.push_back(fallen->transform().Position());
        return places;
    };
    const std::vector<Vec3> first = heap();
    // The vessel's inner bottom is at 0.2, so a piece that slipped through would be below it.
    for (const Vec3& place : first) EXPECT_GT(place.y, 0.2f);
    Restart();
    // Exact equality, without a tolerance. Restart has to bring back the world and the random
    // sequence for this to hold.
    EXPECT_EQ(heap(), first);
}

TEST_F(PhysicsTest, QueriesFindTheNearestColliderOfTheirLayersWhereItIsNow) {
    Floor();
    const Ref<Object> pill = Spawn(R"({"layer": "Ingredient", "scale": 2, "rotation": [0, 90, 0],
                                       "components": {"CapsuleCollider": {"axis": "X", "height": 3}}})");
    // The scale doubles the capsule to a length of 6 and a radius of 1, and the rotation lays it
    // along z. It now spans y from 2 to 4, so the ray from 100 meets it after 96.
    pill->transform().SetPosition({0, 3, 0});
    const Ray down{{0, 100, 1.5f}, -kUp};
    const LayerMask ingredients = LayerMask::Of({"Ingredient"});

    const auto hit = physics::Raycast(down, 999);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), pill.Get());
    EXPECT_NEAR(hit->distance, 96, 0.01f);
    // The pill is nearer but on another layer, so the ray passes through it to the floor.
    EXPECT_TRUE(IsNear(physics::Raycast(down, 999, LayerMask::Of({"Default"})).value().point, {0, 0, 1.5f}, 0.01f));
    EXPECT_FALSE(physics::Raycast(down, 95));

    const Ray beside{{1.3f, 100, 0}, -kUp};
    EXPECT_FALSE(physics::Raycast(beside, 999, ingredients));
    // The ray runs 1.3 from the axis, outside the radius of 1, while a sphere of 0.5 reaches in to
    // 0.8.
    EXPECT_TRUE(physics::SphereCast(beside, 0.5f, 999, ingredients));

    // The second argument is half the box's size: it spans y from -0.5 to 2.5 and touches both the
    // floor and the pill.
    EXPECT_EQ(physics::OverlapBox({0, 1, 0}, Vec3(1.5f)).size(), 2U);
    // The box's nearest edge is at (0.9, 3.9), about 1.27 from the axis and so beyond the radius
    // of 1.
    EXPECT_EQ(physics::OverlapBox({1.2f, 4.2f, 0}, Vec3(0.3f)).size(), 0U);  // Within its bounds, but clear of it.
}

TEST_F(PhysicsTest, ARayOnAMeshReportsTheTextureCoordinate) {
    const Ref<Object> sheet =
        Spawn(R"({"position": [10, 1, 0], "scale": [4, 1, 2], "components": {"MeshCollider": {}}})");
    sheet->GetComponent<MeshCollider>()->SetMesh(
        std::make_shared<Mesh>(Geometry{.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
                                        .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                        .indices = {0, 1, 2, 0, 2, 3}}));

    const auto hit = physics::Raycast({{11, 100, 1.5f}, -kUp});
    ASSERT_TRUE(hit);
    // Undoes the sheet's position and scale: (11 - 10) / 4 = 0.25 and 1.5 / 2 = 0.75.
    EXPECT_TRUE(IsNear(hit->textureCoordinate, {0.25f, 0.75f}, 1e-3f));
    // From below the same ray meets the back of the triangles, which does not count as a hit.
    EXPECT_FALSE(physics::Raycast({{11, -100, 1.5f}, kUp}));
}

}  // namespace
}  // namespace engine
