#pragma once

#include "engine/gui/toggle.h"

namespace game {

/// Takes over its object's toggle: calls bound in data are dropped.
class ToggleBase : public engine::Component {
public:
    virtual void ToggleValue(bool t) = 0;

protected:
    void OnCreated() override {
        _toggle = object().GetComponent<engine::Toggle>();
        _toggle->onValueChanged.Clear();
        _toggle->onValueChanged.Subscribe(this, &ToggleBase::ToggleValue);
    }

private:
    engine::Ref<engine::Toggle> _toggle;
};

}  // namespace game
