#include "ui/framework/widgets/toggle_button.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"

namespace game {

void ToggleButton::Describe(engine::Schema<ToggleButton>& schema) {
    schema.Field("onImg", &ToggleButton::onImg);
    schema.Field("offImg", &ToggleButton::offImg);
    schema.Field("isToggleEnabled", &ToggleButton::isToggleEnabled);
}

void ToggleButton::SetToggle(bool toggleEnabled) {
    isToggleEnabled = toggleEnabled;
    offImg->SetActive(!toggleEnabled);
    onImg->SetActive(toggleEnabled);
}

void ToggleButton::ClickedButton() {
    SetToggle(!isToggleEnabled);
    if (onClick) onClick();
}

void ToggleButton::OnCreated() {
    btn = object().GetComponent<engine::Button>();
    btn->onClick.Subscribe(this, &ToggleButton::ClickedButton);
}

}  // namespace game
