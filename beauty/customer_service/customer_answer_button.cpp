/*
 * Turns a press on an answer into a call to the chat panel, passing the label's text and the
 * answer's index. The panel is looked up among the parents on creation, so the button has to sit
 * below it.
 */
#include "beauty/customer_service/customer_answer_button.h"

#include "beauty/customer_service/ui_customer_service.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"

namespace game {
namespace {

// Seconds.
constexpr float kFirstDelay = 1;
constexpr float kDelayStep = 0.2f;

}  // namespace

void CustomerAnswerButton::Describe(engine::Schema<CustomerAnswerButton>& schema) {
    schema.Field("buttonText", &CustomerAnswerButton::buttonText);
    schema.Field("icon", &CustomerAnswerButton::icon);
    schema.Operation("PressButton", &CustomerAnswerButton::PressButton);
}

void CustomerAnswerButton::OnCreated() {
    uics = object().GetComponentInParents<UI_CustomerService>();
}

void CustomerAnswerButton::OnEnabled() {
    // The index must be set before the button is enabled. Index 0 gives 1 second, index 2 gives 1
    // + 0.2 * 2 = 1.4.
    object().GetComponent<engine::Animator>()->SetFloat("Delay", kFirstDelay + kDelayStep * static_cast<float>(index));
}

void CustomerAnswerButton::PressButton() {
    uics->PlayerAnswer(buttonText->Text(), index);
}

}  // namespace game
