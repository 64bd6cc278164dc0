/*
 * Checks that 2D bodies rest on, ride on and fall past colliders, and that outlines without an
 * inside give no convex pieces. Scenes are spawned from JSON into the fixture's world, run for a
 * while and judged by where their objects end up. The last test calls ConvexPieces directly and
 * needs no world.
 */
#include "engine/physics2d/convex_pieces.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics2d/shape_colliders_2d.h"
#include "tests/support/world_test.h"

using namespace engine;

using Physics2DTest = WorldTest;

TEST_F(Physics2DTest, ABallComesToRestInsideAConcaveCupThatRunsEitherWayRound) {
    for (const bool isReversed : {false, true}) {
        Restart();
        // At scale 2 the cup's floor lies at y = 0 and its rims at 4. The ball therefore rests at
        // 0.5, its radius, while a cup filled up to its convex hull would hold it at 4.5.
        const Ref<Object> cup = Spawn(R"({"position": [5, 0, 0], "scale": 2, "components": {"PolygonCollider2D": {
            "path": [[-2, -1], [0, -1], [2, -1], [2, 2], [1, 2], [1, 0], [-1, 0], [-1, 2], [-2, 2]]}}})");
        if (isReversed) std::ranges::reverse(cup->GetComponent<PolygonCollider2D>()->path);
        const Ref<Object> ball =
            Spawn(R"({"position": [5, 7, 3], "components": {"RigidBody2D": {}, "CircleCollider2D": {}}})");
        RunFor(3);
        EXPECT_TRUE(IsNear(ball->transform().Position(), Vec3(5, 0.5f, 3), 0.03f));

        Destroy(cup);
        RunFor(1);
        EXPECT_LT(ball->transform().Position().y, -3);
    }
}

TEST_F(Physics2DTest, AKinematicMoveArrivesHoweverFarAndCarriesWhatLiesOnAChildCollider) {
    const Ref<RigidBody2D> lift = Spawn(R"({"components": {"RigidBody2D": {"isKinematic": true}},
        "children": {"Deck": {"position": [3, 0, 0], "components": {"BoxCollider2D": {"size": [2, 1]}}}}})")
                                      ->GetComponent<RigidBody2D>();
    const Ref<Object> crate =
        Spawn(R"({"position": [3, 1, 0], "components": {"RigidBody2D": {}, "BoxCollider2D": {}}})");
    // The deck's top starts at 0.5 and the crate's centre half a unit above it, so two seconds at
    // 1 unit per second take the crate from 1 to 3.
    lift->velocity = {0, 1};
    RunFor(2);
    EXPECT_TRUE(IsNear(crate->transform().Position(), Vec3(3, 3, 0), 0.05f));

    lift->Halt();
    lift->MoveTo({-50, 0});
    lift->TurnTo(170);
    Step(4);
    EXPECT_TRUE(IsNear(lift->transform().Position(), Vec3(-50, 0, 0)));
    EXPECT_NEAR(ToEuler(lift->transform().Rotation()).z, 170, 0.01f);
}

TEST(ConvexPiecesTest, NothingComesOfShapesWithoutAnInside) {
    EXPECT_TRUE(ConvexPieces({}, 8).empty());
    // Three points on one line enclose nothing, and the triangle below has an area of only
    // 0.0000005.
    EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 0}, {2, 0}}, 8).empty());
    EXPECT_TRUE(ConvexPieces({{0, 0}, {0.001f, 0}, {0, 0.001f}}, 8).empty());
}
