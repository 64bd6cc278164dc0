/*
 * Moves the camera between the named poses of a loaded table and checks where it is after given
 * times. The fixture loads a level with a transition speedup of 2 and puts the camera on Start,
 * from which the timed moves set out. The tests cover the delay and length of a move, its exact
 * end, and what becomes of a request that a newer one replaces.
 */
#include "level/camera/camera_position_controller.h"

#include "core/game/settings/game_settings.h"
#include "engine/render/camera.h"
#include "tests/level/table_test.h"

using namespace engine;
using namespace game;
using enum CameraPositions;

namespace {

class CameraPoseTest : public TableTest {
protected:
    CameraPoseTest() {
        Load(R"("bowlName": "Bowl")", R"("camTransitionSpeedup": 2)");
        CameraPositionController::SetCameraPosition(CameraPositions::Start, 0, true);
    }

    // Compares the main camera's position; its rotation is not passed on, so a wrong turn would go
    // unnoticed here.
    static bool IsOn(CameraPositions pose) {
        return CameraPositionController::IsCameraOnPosition(Camera::Main()->transform().Position(), pose);
    }
};

TEST_F(CameraPoseTest, TheScenesPosesAreInTheOrderOfTheirNames) {
    for (const CameraPositions pose : EnumValues<CameraPositions>()) {
        EXPECT_EQ(CameraPositionController::Instance()->PoseOf(pose).Name(), EnumName(pose));
    }
}

TEST_F(CameraPoseTest, AMoveWaitsAndTravelsAtTheFunnelsPaceAndEndsExactlyOnItsPose) {
    GameSettings::Instance().ingame.camSettings = {{Process, 2, 1}};
    // The curve ends at 0.9, so easing alone would stop a tenth short of the pose. Arriving on
    // Process proves that the end of the move doesn't depend on the curve.
    GameSettings::Instance().cameraFocus.cameraMoveEase = Curve::Linear(0, 0, 1, 0.9f);
    CameraPositionController::SetCameraPosition(Process, 0.5f);
    // The checks fall at 0.7, 1.7 and 1.8 s. They fit a wait of (0.5 + 1) / 2 = 0.75 s and a
    // journey of 2 / 2 = 1 s, which arrives at 1.75 s.
    RunFor(0.7f);
    EXPECT_TRUE(IsOn(CameraPositions::Start));
    RunFor(1);
    EXPECT_FALSE(IsOn(CameraPositions::Start) || IsOn(Process));
    RunFor(0.1f);
    EXPECT_TRUE(IsOn(Process));
}

TEST_F(CameraPoseTest, ALaterRequestWinsAndASnapHoldsOnToItsPose) {
    int finished = 0;
    CameraPositionController::SetCameraPosition(Process, 1, 1, false, [&] { finished += 10; });
    Step();
    CameraPositionController::SetCameraPosition(Container, 0, 0, false, [&] { finished += 1; });
    EXPECT_TRUE(IsOn(Container));

    // The pose is moved after the camera has arrived, so the camera must follow it to be still on
    // it two seconds later.
    CameraPositionController::Instance()->PoseOf(Container).transform().SetPosition({1, 2, 3});
    RunFor(2);
    EXPECT_TRUE(IsOn(Container));
    // The two callbacks add 10 and 1, so a total of 1 means that the replaced request never
    // reported and the newer one did so once.
    EXPECT_EQ(finished, 1);
}

}  // namespace
