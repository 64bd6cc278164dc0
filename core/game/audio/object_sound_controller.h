#pragma once

#include "core/game/audio/sound_handle.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace game {

/// The sounds that an animated object's events ask for, and the knock of its first contact with the bowl.
class ObjectSoundController : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<ObjectSoundController>& schema);

    void Kiss();
    void PickUpEnd();
    void ApplyMakeUpMask();
    void ApplyLipstick();
    void ApplyEyeShadow() {}
    void ApplyBlush();

    bool isCollisionObject = false;

private:
    void OnCollisionBegan(const engine::Collision& collision) override;

    bool hasCollided = false;

    // Nothing reads this.
    SoundHandle audioKiss;
};

}  // namespace game
