/*
 * Checks where cameras end up: CameraFollow framing a target under world edges, damping and timed
 * locks, and CameraPanner gliding between preset cameras. The follow tests share one spawned scene
 * and compare position and orthographic size together through View. Time moves only when a test
 * steps the world, so a check straight after a call sees what the call itself changed.
 */
#include "core/game/settings/game_settings.h"
#include "engine/device/screen.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "tests/support/world_test.h"
#include "toolkit/camera/camera_follow.h"
#include "toolkit/camera/camera_panner.h"

using namespace engine;
using namespace game;

class CameraFollowTest : public WorldTest {
protected:
    // The members below are initialised before this body runs, so the scene is spawned first and
    // the size set second, still ahead of the first frame. The screen is half as wide as it is
    // high: an orthographic size of 15 shows 15 up and down from the middle and 7.5 to each side.
    CameraFollowTest() { screen::SetSize({500, 1000}); }

    /// x, y and the orthographic size.
    Vec3 View() const { return {Vec2(camera->transform().Position()), camera->orthographicSize}; }

    const Ref<Object> root = Spawn(R"({"children": {
        "Hero": {"position": [100, 3, 0], "components": {"RigidBody2D": {"isKinematic": true}}},
        "Mole": {"position": [0, -500, 0], "components": {"RigidBody2D": {"isKinematic": true}}},
        "Camera": {"position": [0, 0, -10], "components": {"Camera": {"isOrthographic": true},
            "RigidBody2D": {"isKinematic": true}, "CameraFollow": {"target": "Hero"}}}}})");
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>();
    const Ref<CameraFollow> follow = root->GetComponentInChildren<CameraFollow>();
};

TEST_F(CameraFollowTest, FramesItsTargetWithinTheWorldsEdges) {
    // The expected views follow from the edges. At the left, 7.5 - 7.5 puts the view's side at x
    // 0; at the bottom, 15 - 15 puts it at y 0; at the ceiling, 385 + 15 = 400. A focus a quarter
    // of the 15 wide view to the left moves the middle 3.75 to the right of the hero, to 103.75.
    // The mole is 500 down, too far to fit, and the hero at y 3 stays in view.
    const struct {
        const char* name;
        Vec2 hero, targetArea, center;
        bool withMole;
        Vec3 view;
    } cases[] = {
        {"no area is the whole screen", {100, 3}, {}, {}, false, {100, 15, 15}},
        {"focus low on the left", {100, 3}, {0.5f, 0.5f}, {-0.25f, 0.25f}, false, {103.75f, 15, 15}},
        {"left edge", {-20, 3}, {}, {}, false, {7.5f, 15, 15}},
        {"ceiling", {100, 600}, {}, {}, false, {100, 385, 15}},
        {"cut at the bottom", {100, 3}, {0.5f, 0.5f}, {}, true, {100, -1.5f, 15}},
    };
    for (const auto& c : cases) {
        follow->target->SetPose(c.hero, 0);
        follow->targetArea = c.targetArea;
        follow->center = c.center;
        // Without the mole the list still has one entry, a null one.
        follow->altTargets = {c.withMole ? root->Child(1).GetComponent<RigidBody2D>() : nullptr};
        // The cases run in one world, each from where the last one ended, so the camera gets a
        // second to settle.
        RunFor(1);
        EXPECT_TRUE(IsNear(View(), c.view, 0.01f)) << c.name;
    }
}

TEST_F(CameraFollowTest, EachDampingActsOnWhatItIsNamedFor) {
    // A damping is the share of the way that is left after a step: x covers 0.9 of 100 = 90, y 0.6
    // of 15 = 9, and the size 0.2 of the 10 from 5 to 15, which makes 7. Three different values
    // would show up a mix-up between them.
    GameSettings::Instance().cameraFocus = {.cameraDampX = 0.1f, .cameraDampY = 0.4f, .cameraDampOrtho = 0.8f};
    const Ref<Camera> copy = Instantiate(*root)->GetComponentInChildren<Camera>();
    Step(2);  // One physics step, from (0, 0) and 5 towards (100, 15) and 15.
    EXPECT_TRUE(IsNear(copy->transform().Position(), Vec3(90, 9, -10)));
    EXPECT_NEAR(copy->orthographicSize, 7, 1e-4f);
}

TEST_F(CameraFollowTest, ALockFadesInHoldsFadesOutAndGoes) {
    follow->LockViewAtPosition({40, 50}, 5, 2, 0.5f, 1);
    // The waits add up to 0.25, 0.6, 2.4 and 3.0 s. The lock fades in over 0.5 s, holds for 2 s
    // and fades out from 2.5 to 3.5 s, so the weight is half at the first and the last of them.
    for (const auto& [seconds, weight] : {std::pair{0.25f, 0.5f}, {0.35f, 1}, {1.8f, 1}, {0.6f, 0.5f}}) {
        RunFor(seconds);
        EXPECT_NEAR(follow->lockedViews.at(0).weight, weight, 0.05f);
        // At half weight the view is a blend, so it matches the lock exactly only at weight 1.
        EXPECT_EQ(static_cast<bool>(IsNear(View(), Vec3(40, 50, 5))), weight == 1);
    }
    RunFor(1.5f);
    EXPECT_TRUE(follow->lockedViews.empty());
    EXPECT_TRUE(IsNear(View(), Vec3(100, 15, 15), 0.01f));
}

TEST_F(CameraFollowTest, AnInstantLockHoldsAndTheHighestPriorityWins) {
    // Fades of -1 bring the lock in at once, before any frame, and a duration of 0 keeps it until
    // something else ends it. The hero's own y of 3 shows that the floor does not hold a locked
    // view up at 15.
    follow->LockViewOnTarget(4, 0, -1, -1, 1);
    EXPECT_TRUE(IsNear(View(), Vec3(100, 3, 4)));
    RunFor(3);
    EXPECT_TRUE(IsNear(View(), Vec3(100, 3, 4)));

    follow->LockViewAtPosition({1, 2}, 6, 0, 0, 0, 2);
    follow->LockViewAtPosition({9, 9}, 9, 0, 0, 0, 0);
    // One of the three locks goes with the hero that it was on. Of the two left, priority 2 beats
    // priority 0, although the latter was added last.
    Destroy(root->Child(0));
    RunFor(0.2f);
    EXPECT_TRUE(IsNear(View(), Vec3(1, 2, 6)));
    EXPECT_EQ(follow->lockedViews.size(), 2);
}

using CameraPannerTest = WorldTest;

TEST_F(CameraPannerTest, ASecondGlideTakesOverAndFollowsAMovingPreset) {
    using enum CameraPanner::CameraPosition;
    // B is listed twice, and the first entry has to win: with the second, which points at camera
    // A, the glide below would not get to x 5.
    const Ref<Object> root = Spawn(R"({"children": {
        "A": {"position": [0, 1, 0], "components": {"Camera": {"enabled": false, "fieldOfView": 20}}},
        "B": {"position": [10, 1, 0], "components": {"Camera": {"enabled": false, "fieldOfView": 60}}},
        "Eye": {"components": {"Camera": {}, "CameraPanner": {"cameraPositions": [{"cameraPosition": "A", "cam": "A"},
            {"cameraPosition": "B", "cam": "B"}, {"cameraPosition": "B", "cam": "A"}]}}}}})");
    const Ref<CameraPanner> panner = root->GetComponentInChildren<CameraPanner>();
    Step();
    std::string completed;
    // The panner is at A after its first frame, so this callback runs at once. C has no camera, so
    // that call logs a line and its callback never runs.
    panner->LerpToCameraPosition(A, [&] { completed += "already "; });
    panner->LerpToCameraPosition(C, [&] { completed += "missing "; });
    EXPECT_EQ(Logged("CameraPosition missing camera! C"), 1);

    panner->LerpToCameraPosition(B, [&] { completed += "first "; });
    RunFor(1);
    // One second is half of the glide from A to B, hence x 5 and a field of view of (20 + 60) / 2
    // = 40. The new glide starts from there, and the callback of the one it replaces is dropped.
    panner->LerpToCameraPosition(A, [&] { completed += "second"; });
    EXPECT_TRUE(IsNear(panner->transform().Position(), Vec3(5, 1, 0), 0.01f));
    EXPECT_NEAR(panner->object().GetComponent<Camera>()->fieldOfView, 40, 0.1f);

    // The preset moves during the glide, and the panner must end at its new place, not at the one
    // it had when the glide began.
    root->Child(0).transform().SetPosition({0, 7, 0});
    RunFor(2.1f);
    EXPECT_TRUE(IsNear(panner->transform().Position(), Vec3(0, 7, 0)));
    EXPECT_EQ(completed, "already second");
}
