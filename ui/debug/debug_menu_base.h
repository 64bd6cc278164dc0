#pragma once

#include <vector>

#include "ui/debug/debug_widgets.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A column of buttons and typed values, which its first button opens and closes.
class DebugMenuBase : public engine::Component {
public:
    template <class Value>
    using Setter = std::function<void(Value)>;
    template <class Value>
    using Getter = std::function<Value()>;

    static void Describe(engine::Schema<DebugMenuBase>& schema);

    engine::Ref<DebugButton> CreateButton(std::string title, engine::Action onClick);
    /// For a std::string, a float or an int. Text that is no such number is replaced by the present value.
    template <class Value>
    engine::Ref<DebugInput> CreateInput(std::string title, Setter<Value> onChanged, Getter<Value> getValue);

    virtual void ClickedToggleActive();

protected:
    void OnCreated() override;
    virtual void CreateAllInputs() = 0;

    bool isActive = true;   ///< It is open.
    bool isHidden = false;  ///< While it is closed, its button cannot be seen, but can still be pressed.

private:
    template <class Widget>
    engine::Ref<Widget> AddElement(const Widget& widgetTemplate, engine::Ref<engine::Object> parent);

    engine::Ref<DebugInput> debugInputTemplate;
    engine::Ref<DebugButton> debugButtonTemplate;
    engine::Ref<DebugButton> debugButton;
    std::vector<engine::Ref<engine::Object>> elements;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace game
