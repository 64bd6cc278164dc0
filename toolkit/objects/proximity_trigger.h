#pragma once

#include "engine/base/event.h"
#include "engine/physics2d/contact_listener_2d.h"
#include "engine/scene/object.h"

namespace game {

/// An area that fires once, when something tagged "Player" enters, and then switches its object off.
class ProximityTrigger : public engine::Component, public engine::ContactListener2D {
public:
    engine::Event<> OnTrigger;

private:
    void OnTriggerBegan(engine::Collider2D& other) override {
        if (other.object().Tag() != "Player" || OnTrigger.ListenerCount() == 0) return;
        OnTrigger.Raise();
        object().SetActive(false);
    }
};

}  // namespace game
