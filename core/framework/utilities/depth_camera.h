#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace game {

/// Asks the camera on its object for a depth texture.
class DepthCamera : public engine::Component {
    void OnCreated() override { object().GetComponent<engine::Camera>()->wantsDepthTexture = true; }
};

}  // namespace game
