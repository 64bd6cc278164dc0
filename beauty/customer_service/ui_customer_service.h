#pragma once

#include "beauty/customer_service/customer_answer_button.h"
#include "beauty/customer_service/customer_service_controller.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"

namespace game {

/// The chat: a customer's question, the player's answer, and the customer's reply.
class UI_CustomerService : public UI_Panel {
public:
    using Ticket = CustomerServiceController::CustomerInteraction;

    static void Describe(engine::Schema<UI_CustomerService>& schema);

    /// Fills in a ticket, all of it still hidden.
    void SetupCustomerInteraction(const Ticket& ticket);
    void PlayerAnswer(const std::string& text, int idx);
    void CustomerReply(const Ticket& ticket, bool isRight, int idx);

    engine::Ref<engine::Object> questionGroup;
    engine::Ref<engine::Object> answersGroup;
    engine::Ref<engine::Label> currencyText;
    engine::Ref<engine::Label> likesText;
    engine::Ref<engine::Label> followersText;

private:
    /// The level was loaded before the main screen, where coins and likes come and go.
    void OnElementShown() override;
    void AddAnswerButton(const CustomerServiceController::CustomerAnswer& answer);

    engine::Ref<engine::Label> topPlayerNameText;
    engine::Ref<engine::Picture> topPlayerFaceImage;  ///< The customer's.

    engine::Ref<engine::Label> questionText;
    engine::Ref<engine::Label> customerQuestionNameText;
    engine::Ref<engine::Picture> customerQuestionFaceImage;

    engine::Ref<engine::Object> playerWriting;
    engine::Ref<engine::Object> PlayerAnswerGroup;
    engine::Ref<engine::Label> playerAnswerText;
    engine::Ref<engine::Label> playerNameText;
    engine::Ref<engine::Picture> playerFaceImage;

    engine::Ref<engine::Object> replyGroup;
    engine::Ref<engine::Label> customerReplyText;
    engine::Ref<engine::Label> customerReplyNameText;
    engine::Ref<engine::Picture> customerReplyFaceImage;
    engine::Ref<engine::Object> likesPfx;

    engine::Ref<CustomerAnswerButton> answerButtonTemplatePicture;  ///< A child of answersGroup.
    CloneList<CustomerAnswerButton> answerButtons;

    // Nothing reads this.
    engine::Ref<CustomerAnswerButton> answerButtonTemplate;
};

}  // namespace game
