/*
 * Declares the button and the text field that a debug menu clones from templates and then fills
 * through Setup.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class InputField;
class Label;
}  // namespace engine

namespace game {

class DebugButton : public engine::Component {
public:
    static void Describe(engine::Schema<DebugButton>& schema);

    void Setup(std::string titleText, engine::Action onClick) const;

    // Setup dereferences both parts, so they must be set by then.
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> button;
};

class DebugInput : public engine::Component {
public:
    static void Describe(engine::Schema<DebugInput>& schema);

    // `value` is only the starting text; `onChanged` hears of the later changes.
    void Setup(std::string title, std::string value, std::function<void(const std::string&)> onChanged) const;
    /// Sets the field's text.
    void OnValueChanged(std::string str) const;

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> titleText;
};

}  // namespace game
