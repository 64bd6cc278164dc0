/*
 * Fills in the two debug widgets, whose parts are wired up through Describe. Each Setup replaces
 * the earlier listeners, so calling it again leaves one action per widget.
 */
#include "ui/debug/debug_widgets.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/input_field.h"
#include "engine/gui/label.h"
#include "ui/framework/screen_helpers.h"

namespace game {

void DebugButton::Describe(engine::Schema<DebugButton>& schema) {
    schema.Field("title", &DebugButton::title);
    schema.Field("button", &DebugButton::button);
}

void DebugButton::Setup(std::string titleText, engine::Action onClick) const {
    title->SetText(std::move(titleText));
    SetOnlyListener(*button, std::move(onClick));
}

void DebugInput::Describe(engine::Schema<DebugInput>& schema) {
    schema.Field("inputField", &DebugInput::inputField);
    schema.Field("titleText", &DebugInput::titleText);
}

void DebugInput::Setup(std::string title, std::string value, std::function<void(const std::string&)> onChanged) const {
    titleText->SetText(std::move(title));
    // Cleared before the text is set and subscribed after it, so neither an old listener nor the
    // new one hears the initial value.
    inputField->onValueChanged.Clear();
    inputField->SetText(std::move(value));
    inputField->onValueChanged.Subscribe(std::move(onChanged));
}

void DebugInput::OnValueChanged(std::string str) const {
    inputField->SetText(std::move(str));
}

}  // namespace game
