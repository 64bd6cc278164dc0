#pragma once

#include "engine/gui/button.h"

namespace game {

/// Takes over its object's button: calls bound in data are dropped.
class ButtonBase : public engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnCreated() override {
        _button = object().GetComponent<engine::Button>();
        _button->onClick.Clear();
        _button->onClick.Subscribe(this, &ButtonBase::OnClick);
    }

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game
