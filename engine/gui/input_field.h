#pragma once

#include <string>

#include "engine/gui/control.h"
#include "engine/scene/bound_event.h"

namespace engine {

class Label;

/// A line of text that is typed at its end. A click starts the typing; Enter or a press elsewhere ends it.
class InputField final : public Control {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& Text() const { return text; }
    /// Raises onValueChanged if that is a change.
    void SetText(std::string text);
    bool IsFocused() const;

    BoundEvent<std::string> onValueChanged;

private:
    void Activate() override;
    void OnDeactivated() override { LoseFocus(); }
    void OnLateFrame() override;

    void TakeKeys();
    void LoseFocus();

    std::string text;
    Ref<Label> label;
};

}  // namespace engine
