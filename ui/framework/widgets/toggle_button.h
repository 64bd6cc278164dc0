#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// Makes its object's button an on/off switch.
class ToggleButton : public engine::Component {
public:
    static void Describe(engine::Schema<ToggleButton>& schema);

    bool IsToggleEnabled() const { return isToggleEnabled; }
    void SetToggle(bool toggleEnabled);
    void ClickedButton();

    engine::Action onClick;  ///< Runs after the switch has flipped.

private:
    void OnCreated() override;

    engine::Ref<engine::Object> onImg;
    engine::Ref<engine::Object> offImg;
    engine::Ref<engine::Button> btn;
    bool isToggleEnabled = false;
};

}  // namespace game
