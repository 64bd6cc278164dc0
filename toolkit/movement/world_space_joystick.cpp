/*
 * Casts the pointer onto the stick's plane and remembers the hit, so that a miss repeats the last
 * point found.
 */
#include "toolkit/movement/world_space_joystick.h"

#include "core/framework/utilities/ray_cast_util.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"

namespace game {

engine::Vec3 WorldSpaceJoystick::inputPosition() {
    engine::Vec3 hit;
    if (RayCastUtil::GetScreenToWorldPosition(engine::input::PointerPosition(), hit, *cam, p)) lastMouseWorldPos = hit;
    return lastMouseWorldPos;
}

}  // namespace game
