#pragma once

#include <optional>

#include "toolkit/movement/generic_joystick.h"
#include "toolkit/movement/movement_push_controller.h"

namespace game {

/// Goes where the finger drags; up the screen is +z.
class PlayerControllerTopDownExample : public MovementPushController {
    void OnStart() override;
    void OnFrame() override { joystick->Update(); }
    void OnPhysicsStep() override;

    std::optional<GenericJoystick> joystick;
};

/// Wanders.
class EnemyControllerTopDownExample : public MovementPushController {
public:
    static void Describe(engine::Schema<EnemyControllerTopDownExample>& schema);

    float directionChangeSpeed = 0.25f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    int offset = 0;  ///< Seconds into the noise, so that each goes its own way.
};

}  // namespace game
