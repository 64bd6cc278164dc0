/*
 * Checks when an ObjectMovementController starts, waits, returns and resets, and how an
 * ObjectControllerBase changes its parts with its type. MakeMover builds a mover that travels 4
 * along x, with the test's own fields mixed in, and XAfter runs the world before it reads x.
 * Consecutive XAfter calls therefore add up to one timeline.
 */
#include <fmt/core.h>

#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics2d/shape_colliders_2d.h"
#include "engine/scene/layers.h"
#include "tests/support/world_test.h"
#include "toolkit/objects/object_controller_base.h"
#include "toolkit/objects/object_movement_controller.h"

using namespace engine;
using namespace game;

class MoverTest : public WorldTest {
protected:
    // The fields are JSON members placed after a comma, so there must be at least one and no comma
    // at either end. Doubled braces stand for single ones in the format string.
    void MakeMover(std::string_view fields) {
        root = Spawn(fmt::format(R"({{"children": {{"Mover": {{"components": {{"ObjectMovementController":
            {{"useMovement": true, "moveToPosition": [4, 0, 0], {}}}}}}}}}}})",
                                 fields));
        mover = root->GetComponentInChildren<ObjectMovementController>();
    }

    /// Something of that tag sinks through the trigger, which it reaches in about half a second.
    void SendIn(std::string tag) {
        // The body is kinematic, so gravity leaves it at a steady 2 per second.
        const Ref<Object> visitor = Spawn(
            R"({"position": [0, 4, 0], "components": {"RigidBody2D": {"isKinematic": true}, "CircleCollider2D": {}}})");
        visitor->SetTag(std::move(tag));
        visitor->GetComponent<RigidBody2D>()->velocity = {0, -2};
    }

    float XAfter(float seconds) {
        RunFor(seconds);
        return mover->transform().Position().x;
    }

    Ref<Object> root;
    Ref<ObjectMovementController> mover;
};

TEST_F(MoverTest, OnlyAPlayerSetsItOffAndReviveArmsItAgain) {
    MakeMover(R"("moveToRotation": 90)");
    SendIn("Crate");
    // In 3 s the crate sinks from 4 to -2, right through the trigger, and nothing starts.
    EXPECT_EQ(XAfter(3), 0);
    // The second round shows that the reset both brought the mover back to 0 and armed its
    // trigger. By then the first player has sunk to about -2.8, out of the way.
    for (int life = 0; life < 2; ++life) {
        SendIn("Player");
        // After 0.4 s the player has sunk only 0.8 and does not touch the trigger yet.
        EXPECT_EQ(XAfter(0.4f), 0);
        EXPECT_EQ(XAfter(3), 4);
        EXPECT_NEAR(ToEuler(mover->transform().Rotation()).z, 90, 0.01f);
        EXPECT_FALSE(root->FindChild("ProximityTrigger")->IsActive());
        mover->ReviveReset();
    }
}

TEST_F(MoverTest, ASingleLoopWaitsAtTheTopAndComesBackAtItsOwnPace) {
    MakeMover(
        R"("movementPlayMode": "PlayLoopOnce", "separateMoveUpDown": true, "moveDownWait": 1, "moveDownDuration": 2)");
    mover->StartMovement();
    // The way up takes about half a second and the wait 1 s, so the mover is still at the top at
    // 1.4 s. The way down runs from about 1.5 to 3.5 s: half way at 2.55 s, home at 3.65 s. The
    // last check, 0.3 s on, shows that no second loop begins.
    EXPECT_EQ(XAfter(1.4f), 4);
    EXPECT_NEAR(XAfter(1.15f), 2, 0.1f);
    EXPECT_EQ(XAfter(1.1f), 0);
    EXPECT_EQ(XAfter(0.3f), 0);
}

TEST_F(MoverTest, ARunningMoverGoesOnAndIsRevivedWithoutATrigger) {
    MakeMover(R"("movmentTrigger": "Moving", "moveUpWait": 0.00005)");
    EXPECT_NEAR(XAfter(1.35f), 2, 0.4f);
    mover->ReviveReset();
    // Zero seconds make no frame, so this reads the place that ReviveReset itself has set. A
    // quarter of a second later the mover is half way again, with nothing to trigger it.
    EXPECT_EQ(XAfter(0), 0);
    EXPECT_NEAR(XAfter(0.25f), 2, 0.3f);
}

TEST_F(MoverTest, InputThatEndsHalfWayUpLeavesHalfTheWayDown) {
    MakeMover(
        R"("movmentTrigger": "CustomInput", "customInputPressed": true, "moveUpDuration": 1, "moveDownDuration": 4)");
    EXPECT_NEAR(XAfter(0.5f), 2, 0.1f);
    // The input ends at x 2. The full way down would take 4 s, so half of it takes 2: x is 1 after
    // one second and 0 just after the second.
    mover->customInputPressed = false;
    EXPECT_NEAR(XAfter(1), 1, 0.1f);
    EXPECT_EQ(XAfter(1.1f), 0);
}

TEST_F(MoverTest, AGravityMoverFallsInsteadOfFollowingItsPath) {
    MakeMover(R"("movmentTrigger": "Moving", "useGravity": true, "startVelocity": [-1, 0], "gravityScale": 2)");
    // In one second the start velocity gives x -1, and twice normal gravity gives y -(2 * 9.81) /
    // 2 = -9.81. A mover on its path would have gone towards +4 instead.
    EXPECT_NEAR(XAfter(1), -1, 0.05f);
    EXPECT_NEAR(mover->transform().Position().y, -9.81f, 0.4f);
    EXPECT_EQ(mover->object().Layer(), layers::Index("Dynamic"));
}

TEST_F(MoverTest, AnObjectThatBecomesATriggerLosesItsMover) {
    const Ref<Object> thing = Spawn(R"({"active": false, "components": {"ShapeTool": {"shapeType": "Circle"},
        "ObjectControllerBase": {"objectType": "Obstacle", "enableMovement": true}}})");
    const Ref<ObjectControllerBase> controller = thing->GetComponent<ObjectControllerBase>();
    // The parts are set up while the object is inactive, before it takes part in the world.
    controller->OnValueChanged();
    thing->SetActive(true);
    EXPECT_TRUE(thing->GetComponent<RigidBody2D>()->isKinematic);

    controller->objectType = ObjectControllerBase::ObjectType::Trigger;
    controller->OnValueChanged();
    // The components are checked a few frames after the change, not straight after the call.
    Step(3);
    EXPECT_FALSE(thing->GetComponent<ObjectMovementController>());
    EXPECT_FALSE(thing->GetComponent<RigidBody2D>());
    EXPECT_TRUE(thing->GetComponent<CircleCollider2D>()->isTrigger);
    EXPECT_EQ(thing->Layer(), layers::Index("Trigger"));
}
