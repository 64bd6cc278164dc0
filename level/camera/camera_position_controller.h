#pragma once

#include <vector>

#include "core/framework/singletons/singleton_component.h"
#include "core/game/settings/camera_positions.h"
#include "engine/base/event.h"

namespace game {

/// Moves the game camera between authored poses. A request ends the move before it, whose callback then never runs.
/// Times are seconds, before the funnel's speed-up.
class CameraPositionController : public SingletonScene<CameraPositionController> {
public:
    using CameraPositions = game::CameraPositions;

    static void Describe(engine::Schema<CameraPositionController>& schema);

    /// Takes as long as the settings say. A snapped camera stays locked to its pose until the next request.
    static void SetCameraPosition(CameraPositions cameraPosition, float waitBeforeMovePosition = 0,
                                  bool shouldSnap = false);
    static void SetCameraPosition(CameraPositions cameraPosition, float duration, float waitBeforeMovePosition,
                                  bool shouldSnap, engine::Action finishedMoving);
    static void SetCameraPosition(engine::Object& cameraPosition, float duration, float waitBeforeMovePosition,
                                  bool shouldSnap, engine::Action finishedMoving);
    static bool IsCameraOnPosition(const engine::Vec3& mainCameraPosition, CameraPositions cameraPosition);

    engine::Object& PoseOf(CameraPositions pose) const { return *cameraTransforms.at(static_cast<int>(pose)); }

    std::vector<engine::Ref<engine::Object>> cameraTransforms;
    int cameraPositionIdx = 0;  ///< The pose that was last asked for by name.
    /// The game camera's share of a taller screen's extra height shown above its frame, at a pose without a camera.
    float extraHeightAbove = 1;

private:
    void OnCreated() override;

    engine::Routine MoveCamera(engine::Ref<engine::Object> pose, float duration, float wait, bool shouldSnap,
                               engine::Action finishedMoving);
    static engine::Routine MoveCameraPosition(engine::Ref<engine::Object> pose, float duration);
    static engine::Routine KeepPosition(engine::Ref<engine::Object> pose);
};

}  // namespace game
