#pragma once

#include "engine/gui/toggle.h"

namespace game {

/// Takes over its object's toggle: calls bound in data are dropped.
class ToggleBase : public engine::Component {
public:
    virtual void ToggleValue(bool t) = 0;

protected:
    void OnCreated() override {
        engine::BoundEvent<bool>& changes = object().GetComponent<engine::Toggle>()->onValueChanged;
        changes.Clear();
        changes.Subscribe(this, &ToggleBase::ToggleValue);
    }
};

}  // namespace game
