#pragma once

#include "engine/gui/button.h"

namespace game {

/// Takes over its object's button: calls bound in data are dropped.
class ButtonBase : public engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnCreated() override {
        engine::BoundEvent<>& clicks = object().GetComponent<engine::Button>()->onClick;
        clicks.Clear();
        clicks.Subscribe(this, &ButtonBase::OnClick);
    }
};

}  // namespace game
