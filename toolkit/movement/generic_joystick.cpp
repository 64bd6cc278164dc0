#include "toolkit/movement/generic_joystick.h"

#include "engine/device/input.h"

namespace game {

void GenericJoystick::Update() {
    if (engine::input::PointerWentDown()) InputDown(inputPosition());
    if (engine::input::PointerIsHeld()) InputHold(inputPosition());
    if (engine::input::PointerWentUp()) InputUp(inputPosition());
}

engine::Vec3 GenericJoystick::inputPosition() {
    return {engine::input::PointerPosition(), 0};
}

void GenericJoystick::InputHold(engine::Vec3 inputPos) {
    joystickPosition = inputPos;
    joystickCenter = engine::MoveTowards(joystickPosition, joystickCenter, maxDistance);
}

}  // namespace game
