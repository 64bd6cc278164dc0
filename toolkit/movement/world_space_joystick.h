#pragma once

#include "engine/base/ref.h"
#include "engine/math/geometry.h"
#include "toolkit/movement/generic_joystick.h"

namespace engine {
class Camera;
}

namespace game {

/// A stick that lies on a plane of the world, in world units.
class WorldSpaceJoystick : public GenericJoystick {
public:
    WorldSpaceJoystick(float maxDistance, engine::Plane p, engine::Ref<engine::Camera> cam)
        : GenericJoystick(maxDistance), p(p), cam(cam) {}

    /// While the finger is off the plane, where it last was on it.
    engine::Vec3 inputPosition() override;

private:
    engine::Plane p;
    engine::Ref<engine::Camera> cam;
    engine::Vec3 lastMouseWorldPos;
};

}  // namespace game
