#pragma once

#include "engine/math/vector.h"

namespace game {

/// A stick that appears where the finger comes down, and whose centre the finger drags along. In screen pixels.
class GenericJoystick {
public:
    explicit GenericJoystick(float maxDistance) : maxDistance(maxDistance) {}
    virtual ~GenericJoystick() = default;

    /// Its owner calls this in every frame.
    virtual void Update();
    /// No longer than 1.
    virtual engine::Vec3 joystickOutput() const { return (joystickPosition - joystickCenter) / maxDistance; }
    virtual engine::Vec3 inputPosition();

    virtual void InputDown(engine::Vec3 inputPos) { joystickCenter = joystickPosition = inputPos; }
    virtual void InputHold(engine::Vec3 inputPos);
    virtual void InputUp(engine::Vec3 /*inputPos*/) { joystickPosition = joystickCenter; }

    float maxDistance;
    engine::Vec3 joystickCenter;
    engine::Vec3 joystickPosition;
};

}  // namespace game
