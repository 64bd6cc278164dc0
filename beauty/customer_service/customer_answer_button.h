#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class UI_CustomerService;

/// One of the answers to a ticket. They appear one after another.
class CustomerAnswerButton : public engine::Component {
public:
    static void Describe(engine::Schema<CustomerAnswerButton>& schema);

    void PressButton();

    engine::Ref<engine::Label> buttonText;
    engine::Ref<UI_CustomerService> uics;  ///< The panel it is on.
    engine::Ref<engine::Picture> icon;
    int index = 0;  ///< Of the answer in its ticket.

private:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace game
