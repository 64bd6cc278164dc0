#include "toolkit/camera/camera_panner.h"

#include "core/framework/routines/routine_helper.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace game {

void CameraPanner::CameraData::Describe(engine::Schema<CameraData>& schema) {
    schema.Field("cameraPosition", &CameraData::cameraPosition);
    schema.Field("cam", &CameraData::cam);
    schema.Field("transitionDuration", &CameraData::transitionDuration);
}

void CameraPanner::Describe(engine::Schema<CameraPanner>& schema) {
    schema.Field("cameraPositions", &CameraPanner::cameraPositions);
    schema.Field("curve", &CameraPanner::curve);
    schema.Field("currentCameraPosition", &CameraPanner::currentCameraPosition);
}

void CameraPanner::OnValueChanged() {
    cam = object().GetComponent<engine::Camera>();
    SnapToCameraPosition(currentCameraPosition);
}

void CameraPanner::SnapToCameraPosition(CameraPosition preset) {
    const CameraData* data = FindPreset(preset);
    if (!data || !data->cam) return;
    currentCameraPosition = preset;
    Blend({}, *data->cam, 1);
}

void CameraPanner::LerpToCameraPosition(CameraPosition preset, engine::Action onComplete) {
    if (preset == currentCameraPosition) {
        if (onComplete) onComplete();
        return;
    }
    const CameraData* data = FindPreset(preset);
    if (!data) return engine::log::Error("CameraPosition missing camera! {}", engine::EnumName(preset));
    if (!data->cam) return engine::log::Error("CameraPosition is not setup! {}", engine::EnumName(preset));

    RoutineHelper::StopRoutine(activeCameraLerp);
    currentCameraPosition = preset;
    if (!cam) cam = object().GetComponent<engine::Camera>();
    const View start{transform().Position(), transform().Rotation(), LensOf(*cam)};
    const auto step = [this, start, to = data->cam](float t) {
        if (to) Blend(start, *to, t);
    };
    const auto finish = [this, onComplete] {
        activeCameraLerp = {};
        if (onComplete) onComplete();
    };
    activeCameraLerp = RoutineHelper::For(this).Lerp(data->transitionDuration, curve, step, finish);
}

const CameraPanner::CameraData* CameraPanner::FindPreset(CameraPosition preset) const {
    const auto found = std::ranges::find(cameraPositions, preset, &CameraData::cameraPosition);
    return found == cameraPositions.end() ? nullptr : &*found;
}

float& CameraPanner::LensOf(engine::Camera& camera) {
    return cam->isOrthographic ? camera.orthographicSize : camera.fieldOfView;
}

void CameraPanner::Blend(const View& from, engine::Camera& to, float t) {
    if (!cam) cam = object().GetComponent<engine::Camera>();
    transform().SetPositionAndRotation(engine::Lerp(from.position, to.transform().Position(), t),
                                       engine::Lerp(from.rotation, to.transform().Rotation(), t));
    LensOf(*cam) = engine::Lerp(from.lens, LensOf(to), t);
}

}  // namespace game
