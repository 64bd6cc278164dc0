/*
 * Moves the one game camera to poses placed in the scene, either by easing over time or by
 * snapping and staying locked. Requests by name pick up their timing from the settings and end in
 * the overload that takes an object, which replaces the running routine with a new one. That
 * routine waits, moves or locks the camera, and then calls back. Position, rotation and framing
 * travel together, and the pose is read again each frame, so a pose that moves is followed during
 * the move.
 */
#include "level/camera/camera_position_controller.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/settings/game_settings.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr float kShortestDelay = 0.0001f;

engine::Transform& GameCamera() {
    return GameManager::Instance()->cam->transform();
}

// Returned by reference, since Snap and the move both write through it.
float& GameCameraFraming() {
    return GameManager::Instance()->cam->extraHeightAbove;
}

/// A pose may carry a disabled camera, whose framing of a taller screen the game camera takes on there.
float FramingOf(const engine::Object& pose) {
    const engine::Ref<engine::Camera> preview = pose.GetComponent<engine::Camera>();
    return preview ? preview->extraHeightAbove : CameraPositionController::Instance()->extraHeightAbove;
}

void Snap(const engine::Object& pose) {
    GameCamera().SetPositionAndRotation(pose.transform().Position(), pose.transform().Rotation());
    GameCameraFraming() = FramingOf(pose);
}

}  // namespace

void CameraPositionController::Describe(engine::Schema<CameraPositionController>& schema) {
    // Indexed by the value of CameraPositions, so the order of this list must match the enum.
    // PoseOf throws for a value beyond its end.
    schema.Field("cameraTransforms", &CameraPositionController::cameraTransforms);
    schema.Field("extraHeightAbove", &CameraPositionController::extraHeightAbove);
}

void CameraPositionController::OnCreated() {
    SingletonScene::OnCreated();
    for (const engine::Ref<engine::Object>& pose : cameraTransforms) {
        // The previews only carry framing values, which FramingOf can read from a disabled camera;
        // left enabled, they would be active cameras beside the game's own.
        if (const auto preview = pose->GetComponent<engine::Camera>()) preview->SetEnabled(false);
    }
}

void CameraPositionController::SetCameraPosition(CameraPositions cameraPosition, float waitBeforeMovePosition,
                                                 bool shouldSnap) {
    const float duration = GameSettings::InGame().GetCamSetting(cameraPosition).transitionDuration;
    SetCameraPosition(cameraPosition, duration, waitBeforeMovePosition, shouldSnap, {});
}

void CameraPositionController::SetCameraPosition(CameraPositions cameraPosition, float duration,
                                                 float waitBeforeMovePosition, bool shouldSnap,
                                                 engine::Action finishedMoving) {
    Instance()->cameraPositionIdx = static_cast<int>(cameraPosition);
    const float delay = GameSettings::InGame().GetCamSetting(cameraPosition).delayBeforeTransition;
    // The pose's own delay comes on top of the caller's wait, also when the caller chose the
    // duration: 0.5 and 0.3 make 0.8 seconds. A delay of 0.0001 or less counts as none.
    const float wait = waitBeforeMovePosition + (delay > kShortestDelay ? delay : 0);
    SetCameraPosition(Instance()->PoseOf(cameraPosition), duration, wait, shouldSnap, std::move(finishedMoving));
}

// The other overloads end here. Called directly, it leaves cameraPositionIdx at the last pose
// requested by name.
void CameraPositionController::SetCameraPosition(engine::Object& cameraPosition, float duration,
                                                 float waitBeforeMovePosition, bool shouldSnap,
                                                 engine::Action finishedMoving) {
    CameraPositionController& self = *Instance();
    const float speedup = LevelAssets::CurrentFunnel().camTransitionSpeedup;
    // Must come before the new routine starts. It also ends a KeepPosition lock, which would
    // otherwise pull the camera back each frame.
    self.StopAllRoutines();
    // The speed-up divides both times: at 2, a move of 1 second after a wait of 0.8 takes 0.5
    // after 0.4.
    self.StartRoutine(self.MoveCamera(cameraPosition, duration / speedup, waitBeforeMovePosition / speedup, shouldSnap,
                                      std::move(finishedMoving)));
}

bool CameraPositionController::IsCameraOnPosition(const engine::Vec3& mainCameraPosition,
                                                  CameraPositions cameraPosition) {
    // Compares positions only; rotation and framing may still differ.
    return engine::NearlyEqual(mainCameraPosition, Instance()->PoseOf(cameraPosition).transform().Position());
}

// Takes the pose as a Ref by value because the coroutine outlives the call, and the object may be
// destroyed while it waits.
engine::Routine CameraPositionController::MoveCamera(engine::Ref<engine::Object> pose, float duration, float wait,
                                                     bool shouldSnap, engine::Action finishedMoving) {
    if (wait > 0) co_await engine::Seconds(wait);

    if (shouldSnap || duration <= 0) {
        // Started on its own, not awaited: the lock lasts as long as the pose exists, so awaiting
        // it would hold back the callback. A duration of zero also lands here, which keeps the
        // division in MoveCameraPosition valid.
        StartRoutine(KeepPosition(pose));
    } else {
        co_await MoveCameraPosition(pose, duration);
    }
    // Also runs when the pose vanished during the move, since the loop then simply ends.
    if (finishedMoving) finishedMoving();
}

engine::Routine CameraPositionController::MoveCameraPosition(engine::Ref<engine::Object> pose, float duration) {
    const double startTime = engine::time::Now();
    const engine::Vec3 startPosition = GameCamera().Position();
    const engine::Quat startRotation = GameCamera().Rotation();
    const float startFraming = GameCameraFraming();

    // The test uses the t of the previous pass, so the pass that reaches 1 still places the
    // camera. With a duration of 2, t is 0.75 after 1.5 seconds.
    for (float t = 0; t < 1 && pose;) {
        t = static_cast<float>(engine::time::Now() - startTime) / duration;
        // The level waits for the camera to be exactly on its pose, wherever the curve ends.
        const float share = t < 1 ? GameSettings::CameraFocus().cameraMoveEase.Evaluate(t) : 1;
        GameCamera().SetPositionAndRotation(engine::Lerp(startPosition, pose->transform().Position(), share),
                                            engine::Lerp(startRotation, pose->transform().Rotation(), share));
        GameCameraFraming() = engine::Lerp(startFraming, FramingOf(*pose), share);
        co_await engine::NextFrame();
    }
}

engine::Routine CameraPositionController::KeepPosition(engine::Ref<engine::Object> pose) {
    while (pose) {
        Snap(*pose);
        co_await engine::NextFrame();
    }
}

}  // namespace game
