#pragma once

#include "engine/physics/contact_listener.h"
#include "toolkit/movement/movement_controller.h"

namespace game {

/// Knocks others of its kind away, and steers by other settings for a while after being knocked.
class MovementPushController : public MovementController, public engine::ContactListener {
public:
    static void Describe(engine::Schema<MovementPushController>& schema);

    const MoveSettings& currentMoveSetting() const override;
    virtual void Pushed();

    MoveSettings pushedSetting;
    MoveSettings pushedAirSetting;
    float pushedDuration = 2;
    bool isPushed = false;

protected:
    void OnCollisionBegan(const engine::Collision& collision) override;
};

}  // namespace game
