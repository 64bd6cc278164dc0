/*
 * Builds a column of debug widgets by cloning two templates and shows or hides the clones
 * together. OnCreated makes the toggle button, lets the subclass add its own entries, then toggles
 * once to reach the open state. Typed text goes through Parse to the entry's setter, or is
 * replaced by what its getter returns.
 */
#include "ui/debug/debug_menu_base.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/assets/describe.h"
#include "engine/gui/canvas_group.h"

namespace game {
namespace {

// The whole text must be the number: "12" gives 12, while "12abc", " 5" and an empty text give
// nothing, and so does "1.5" for an int. A string is passed on as it is.
template <class Value>
std::optional<Value> Parse(const std::string& text) {
    if constexpr (std::is_arithmetic_v<Value>) {
        Value number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
    } else {
        return text;
    }
}

}  // namespace

void DebugMenuBase::Describe(engine::Schema<DebugMenuBase>& schema) {
    schema.Field("debugInputTemplate", &DebugMenuBase::debugInputTemplate);
    schema.Field("debugButtonTemplate", &DebugMenuBase::debugButtonTemplate);
}

void DebugMenuBase::OnCreated() {
    // Needed before the toggle below, which sets its alpha.
    canvasGroup = object().GetComponent<engine::CanvasGroup>();
    if (debugButtonTemplate) debugButton = CreateButton("Toggle debug menu", [this] { ClickedToggleActive(); });
    CreateAllInputs();
    // Set to false so that the call flips it to open. The call is virtual and comes after
    // CreateAllInputs, so an override finds its widgets in place.
    isActive = false;
    ClickedToggleActive();
}

template <class Widget>
engine::Ref<Widget> DebugMenuBase::AddElement(const Widget& widgetTemplate, engine::Ref<engine::Object> parent) {
    const engine::Ref<Widget> widget = engine::Instantiate(widgetTemplate, parent);
    widget->object().SetActive(true);
    elements.push_back(widget->object());
    return widget;
}

engine::Ref<DebugButton> DebugMenuBase::CreateButton(std::string title, engine::Action onClick) {
    const engine::Ref<DebugButton> button = AddElement(*debugButtonTemplate, object());
    button->Setup(std::move(title), std::move(onClick));
    return button;
}

// An empty getter stands for a default value, so a number shows 0. The getter is read anew at each
// rejected text: if it returns 3, typing "abc" puts "3" back.
template <class Value>
engine::Ref<DebugInput> DebugMenuBase::CreateInput(std::string title, Setter<Value> onChanged, Getter<Value> getValue) {
    const engine::Ref<DebugInput> input = AddElement(*debugInputTemplate, debugInputTemplate->object().Parent());
    const auto presentText = [getValue] { return fmt::format("{}", getValue ? getValue() : Value()); };
    input->Setup(std::move(title), presentText(), [=](const std::string& text) {
        const std::optional<Value> value = Parse<Value>(text);
        value ? onChanged(*value) : input->OnValueChanged(presentText());
    });
    return input;
}

// The template's body is in this file, so a further value type needs its own line here to link.
template engine::Ref<DebugInput> DebugMenuBase::CreateInput(std::string, Setter<std::string>, Getter<std::string>);
template engine::Ref<DebugInput> DebugMenuBase::CreateInput(std::string, Setter<float>, Getter<float>);
template engine::Ref<DebugInput> DebugMenuBase::CreateInput(std::string, Setter<int>, Getter<int>);

void DebugMenuBase::ClickedToggleActive() {
    isActive = !isActive;
    for (const engine::Ref<engine::Object>& element : elements) {
        // The toggle button stays, or a closed menu could not be reopened. Without one, an input's
        // missing DebugButton would equal the empty reference, hence the second test.
        if (element->GetComponent<DebugButton>() != debugButton || !debugButton) element->SetActive(isActive);
    }
    canvasGroup->SetAlpha(isHidden && !isActive ? 0 : 1);
}

}  // namespace game
