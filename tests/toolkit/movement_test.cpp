/*
 * Exercises steering, pushing, joystick, collectible and line-drawing components against real
 * physics on a shared floor. Some tests call a component directly and read the velocity it sets;
 * others feed touches or let time run and check where things end up. Tolerances are wide where
 * many physics steps add up and tight where a single call is measured.
 */
#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "tests/support/world_test.h"
#include "toolkit/lines/line_controller.h"
#include "toolkit/movement/collectible_controller_base.h"
#include "toolkit/movement/movement_push_controller.h"
#include "toolkit/movement/world_space_joystick.h"

using namespace engine;
using namespace game;

class MovementTest : public WorldTest {
protected:
    MovementTest() {
        screen::SetSize({500, 1000});
        // The box is 1 high with its middle at -0.5, so its top, the ground, is at y 0.
        Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}})");
    }
};

TEST_F(MovementTest, OneSteeringStep) {
    const Ref<Object> walker = Spawn(R"({"position": [0, 1, 0], "components": {"MovementController": {}}})");
    // Braking keeps 0.85 of the speed along the ground. Turning goes a twentieth of the way from
    // (1, 0, 0) to the top speed of 2 along z, which gives x 0.95 and z 0.1. The vertical speed,
    // -3 or 7 here, is left to gravity in each case.
    const struct {
        const char* name;
        Vec3 before, dir, after;
    } cases[] = {
        {"a whisper brakes", {1, -3, 0}, {0.0005f, 0, 0}, {0.85f, -3, 0}},
        {"straight up brakes", {1, 0, 0}, {0, 1, 0}, {0.85f, 0, 0}},
        {"reversing", {1, 0, 0}, {-1, 0, 0}, {0.85f, 0, 0}},
        {"turning", {1, 0, 0}, {0, 0, 1}, {0.95f, 0, 0.1f}},
        {"top speed", {5, 7, 0}, {1, 0, 0}, {2, 7, 0}},
    };
    for (const auto& c : cases) {
        // The velocity is set anew for each case, and no frame runs between that and the check, so
        // gravity and friction have no part in the result.
        walker->GetComponent<RigidBody>()->velocity = c.before;
        walker->GetComponent<MovementController>()->Move(c.dir);
        EXPECT_TRUE(IsNear(walker->GetComponent<RigidBody>()->velocity, c.after)) << c.name;
    }
}

TEST_F(MovementTest, ThePlayerLandsIsSteeredOverTheGroundAndStops) {
    const Ref<Object> player = Spawn(
        R"({"position": [0, 3, 0], "components": {"PlayerControllerTopDownExample": {"airSetting": {"maxSpeed": 0}}}})");
    const Ref<RigidBody> body = player->GetComponent<RigidBody>();
    // Dragging the finger 300 pixels up the screen steers along +z. The player starts 2 above its
    // resting height of 1 and is still falling after 0.4 s; with an air speed of 0 the stick must
    // not move it before it lands.
    Press({250, 200});
    MoveTo({250, 500});
    RunFor(0.4f);
    EXPECT_FALSE(player->GetComponent<MovementController>()->IsGrounded());
    EXPECT_EQ(body->velocity.z, 0);

    RunFor(2);
    EXPECT_TRUE(IsNear(body->velocity, Vec3(0, 0, 2), 0.05f));
    // With about 1.8 s left on the ground at a top speed of 2, less the time to speed up, it comes
    // to roughly 3.2.
    EXPECT_TRUE(IsNear(player->transform().Position(), Vec3(0, 1, 3.2f), 0.3f));
    Release();
    RunFor(1);
    EXPECT_LT(Length(body->velocity), 0.01f);
}

TEST_F(MovementTest, TwoThatMeetAreThrownApartForAWhile) {
    const Ref<Object> a = Spawn(R"({"position": [0, 1, 0], "components": {"MovementPushController": {}}})");
    const Ref<Object> b = Spawn(R"({"position": [2, 1, 0], "components": {"MovementPushController": {}}})");
    a->GetComponent<RigidBody>()->velocity = {2, 0, 0};
    // Only the first body moves, yet both must be thrown, at 10 in opposite directions. The
    // velocities are read in the frame where the push is first seen, before they can fade.
    ASSERT_TRUE(RunUntil([&] { return b->GetComponent<MovementPushController>()->isPushed; }));
    EXPECT_TRUE(IsNear(a->GetComponent<RigidBody>()->velocity, Vec3(-10, 0, 0), 0.1f));
    EXPECT_TRUE(IsNear(b->GetComponent<RigidBody>()->velocity, Vec3(10, 0, 0), 0.1f));
    RunFor(2.1f);
    EXPECT_FALSE(b->GetComponent<MovementPushController>()->isPushed);
}

TEST_F(MovementTest, AnEnemyKeepsMovingAndChangesItsWay) {
    const Ref<RigidBody> enemy =
        Spawn(R"({"position": [0, 1, 0], "components": {"EnemyControllerTopDownExample": {}}})")
            ->GetComponent<RigidBody>();
    Bounds velocities;
    for (int second = 0; second < 20; ++second) {
        RunFor(1);
        // One sample a second widens the box. A wide box on both x and z means that the velocity
        // varied along both ground axes, whichever ways the enemy chose.
        velocities.Include(enemy->velocity);
    }
    EXPECT_GT(velocities.Size().x, 2);
    EXPECT_GT(velocities.Size().z, 2);
}

TEST_F(MovementTest, AStickOnAPlaneKeepsItsLastPointBeyondTheHorizon) {
    const Ref<Camera> camera =
        Spawn(R"({"position": [0, 2, 0], "components": {"Camera": {}}})")->GetComponent<Camera>();
    // The stick is no component of the world, so stepping does not reach it: each touch needs an
    // Update by hand. The camera looks level from a height of 2, which puts the horizon at half
    // the screen, y 500. The ray at 400 meets the ground far ahead, and the one at 900 misses it,
    // so the output has to stay as it was.
    WorldSpaceJoystick stick(1, Plane(), camera);
    Press({250, 100});
    stick.Update();
    for (const float y : {400.0f, 900.0f}) {
        MoveTo({250, y});
        stick.Update();
        EXPECT_TRUE(IsNear(stick.joystickOutput(), kForward));
    }
    Release();
    stick.Update();
    EXPECT_EQ(stick.joystickOutput(), Vec3());
}

TEST_F(MovementTest, ACollectibleArrivesAndGoes) {
    struct Coin : CollectibleControllerBase {
        void OnValueChanged() override {}
        void MovementComplete() override { arrivals->push_back(transform().Position()); }

        std::vector<Vec3>* arrivals = nullptr;
    };
    // The list lives in the test, not in the coin, because the coin is gone by the time that the
    // arrival is checked.
    std::vector<Vec3> arrivals;
    const Ref<Coin> coin =
        Spawn(R"({"components": {"RigidBody2D": {}, "CircleCollider2D": {}}})")->AddComponent<Coin>();
    coin->arrivals = &arrivals;
    coin->MoveToTransform(Spawn(R"({"position": [3, 4, 5], "components": {"RigidBody2D": {"isKinematic": true}}})")
                              ->GetComponent<RigidBody2D>());
    // The flight ends between the 11th and the 13th frame. One entry in the list means that
    // completion was called once, and its z of 0, not 5, shows that the move is flat.
    Step(11);
    EXPECT_TRUE(arrivals.empty());
    Step(2);
    EXPECT_FALSE(coin);
    EXPECT_EQ(arrivals, std::vector{Vec3(3, 4, 0)});
}

TEST_F(MovementTest, AFreehandLineNeedsAPressAndLastsTwoSeconds) {
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true}}})");
    AddFile("Line.json", R"({"active": false, "components": {"LineRenderer": {}, "LineController": {}}})");
    // This press comes before the board exists, so the drag after it has no start that the board
    // saw and must draw nothing.
    Press({10, 10});
    const Ref<Object> board = Spawn(R"({"components": {"LinesController": {"lineTemplate": "@Line"}}})");
    MoveTo({50, 50});
    Release();
    EXPECT_EQ(board->ChildCount(), 0);

    Press({250, 500});
    // Half a pixel is too short a move to add a point, so three touches give two points. Viewport
    // positions count from the middle of the screen, which puts the top edge at y 0.5.
    MoveTo({250.5f, 500});
    MoveTo({250, 1000});
    const Ref<LineController> line = board->GetComponentInChildren<LineController>();
    EXPECT_EQ(line->GetViewportPositions(), (std::vector<Vec2>{{0, 0}, {0, 0.5f}}));
    EXPECT_TRUE(IsNear(Vec2(line->GetWorldPositions().at(1)), Vec2(0, 5.625f)));
    Release();
    // The two seconds run from the release: the line is there at 1.9 s and gone at 2.1 s.
    RunFor(1.9f);
    EXPECT_TRUE(line);
    RunFor(0.2f);
    EXPECT_FALSE(line);
}
