#pragma once

#include <vector>

#include "core/framework/custom_behaviour.h"
#include "engine/base/event.h"
#include "engine/math/curve.h"

namespace engine {
class Camera;
}

namespace game {

/// Snaps or glides its camera to the place and lens of one of up to three preset cameras.
class CameraPanner : public CustomBehaviour {
public:
    enum class CameraPosition { A, B, C };

    struct CameraData {
        static void Describe(engine::Schema<CameraData>& schema);

        CameraPosition cameraPosition = CameraPosition::A;
        engine::Ref<engine::Camera> cam;
        float transitionDuration = 2;
    };

    static void Describe(engine::Schema<CameraPanner>& schema);

    void OnValueChanged() override;
    void SnapToCameraPosition(CameraPosition preset);
    /// `onComplete` does not run when the preset is not set up, or another glide takes over.
    void LerpToCameraPosition(CameraPosition preset, engine::Action onComplete = {});

    std::vector<CameraData> cameraPositions;
    engine::Curve curve = engine::Curve::EaseInOut();
    CameraPosition currentCameraPosition = CameraPosition::A;  ///< Where it is, or is gliding to.

private:
    struct View {
        engine::Vec3 position;
        engine::Quat rotation;
        float lens = 0;
    };

    void OnStart() override { OnValueChanged(); }

    const CameraData* FindPreset(CameraPosition preset) const;
    /// The orthographic size or the field of view of `camera`, whichever the panner's own camera goes by.
    float& LensOf(engine::Camera& camera);
    void Blend(const View& from, engine::Camera& to, float t);

    engine::Ref<engine::Camera> cam;
    engine::RoutineHandle activeCameraLerp;
};

}  // namespace game
