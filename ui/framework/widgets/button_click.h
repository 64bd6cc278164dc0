#pragma once

#include <string>

#include "engine/gui/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// Plays a sound when its object is clicked, unless that has a button that is not interactable.
class ButtonClick : public engine::Component, public engine::PointerClickListener {
public:
    static void Describe(engine::Schema<ButtonClick>& schema);

    void OnPointerClick(const engine::PointerEvent& eventData) override;

private:
    std::string clipName;
    std::string defaultClip = "MenuClick";
    engine::Ref<engine::Button> _button;
};

}  // namespace game
