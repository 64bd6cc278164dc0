#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// One of the answers to a ticket. They appear one after another.
class CustomerAnswerButton : public engine::Component {
public:
    static void Describe(engine::Schema<CustomerAnswerButton>& schema);

    void PressButton();

    engine::Ref<engine::Label> buttonText;
    engine::Ref<engine::Picture> icon;
    int index = 0;  ///< Of the answer in its ticket.

private:
    void OnEnabled() override;
};

}  // namespace game
