/*
 * Shows one ticket at a time as a chat and passes the player's choice to the level's controller. A
 * ticket goes through three calls in order: SetupCustomerInteraction fills in the texts and hides
 * the groups, PlayerAnswer swaps the buttons for the chosen text, and CustomerReply adds the
 * response. The controller decides when the question, the answers and the reply appear. An
 * answer's index must stay its place in the ticket, because the reply is looked up by it.
 */
#include "beauty/customer_service/ui_customer_service.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "level/level.h"

namespace game {

void UI_CustomerService::Describe(engine::Schema<UI_CustomerService>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("questionGroup", &UI_CustomerService::questionGroup);
    schema.Field("answersGroup", &UI_CustomerService::answersGroup);
    schema.Field("currencyText", &UI_CustomerService::currencyText);
    schema.Field("likesText", &UI_CustomerService::likesText);
    schema.Field("followersText", &UI_CustomerService::followersText);
    schema.Field("topPlayerNameText", &UI_CustomerService::topPlayerNameText);
    schema.Field("topPlayerFaceImage", &UI_CustomerService::topPlayerFaceImage);
    schema.Field("questionText", &UI_CustomerService::questionText);
    schema.Field("customerQuestionNameText", &UI_CustomerService::customerQuestionNameText);
    schema.Field("customerQuestionFaceImage", &UI_CustomerService::customerQuestionFaceImage);
    schema.Field("playerWriting", &UI_CustomerService::playerWriting);
    schema.Field("PlayerAnswerGroup", &UI_CustomerService::PlayerAnswerGroup);
    schema.Field("playerAnswerText", &UI_CustomerService::playerAnswerText);
    schema.Field("playerNameText", &UI_CustomerService::playerNameText);
    schema.Field("playerFaceImage", &UI_CustomerService::playerFaceImage);
    schema.Field("replyGroup", &UI_CustomerService::replyGroup);
    schema.Field("customerReplyText", &UI_CustomerService::customerReplyText);
    schema.Field("customerReplyNameText", &UI_CustomerService::customerReplyNameText);
    schema.Field("customerReplyFaceImage", &UI_CustomerService::customerReplyFaceImage);
    schema.Field("likesPfx", &UI_CustomerService::likesPfx);
    schema.Field("answerButtonTemplatePicture", &UI_CustomerService::answerButtonTemplatePicture);
    schema.Field("answerButtonTemplate", &UI_CustomerService::answerButtonTemplate);
}

void UI_CustomerService::OnElementShown() {
    UI_Panel::OnElementShown();
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    // The panel can be shown while there is no level, or one without customer service; the
    // counters then keep their old text.
    if (level && level->customerServiceController) level->customerServiceController->ShowCounters();
}

void UI_CustomerService::SetupCustomerInteraction(const Ticket& ticket) {
    // Clears away what the previous ticket left on. The controller brings back the question and
    // the answers after their waits, PlayerAnswer and CustomerReply the rest.
    for (const auto& group : {PlayerAnswerGroup, answersGroup, questionGroup, replyGroup, likesPfx}) {
        group->SetActive(false);
    }
    playerWriting->SetActive(true);

    // Has to come before the new buttons are added, since their indices are taken from the list's
    // count and must start at 0.
    answerButtons.Clear();
    for (const auto& answer : ticket.customerAnswers) AddAnswerButton(answer);

    questionText->SetText(ticket.customerQuestion);
    customerQuestionNameText->SetText(ticket.customerName);
    customerQuestionFaceImage->SetSprite(ticket.customerPicture);
    topPlayerFaceImage->SetSprite(ticket.customerPicture);

    const std::string& playerName = MeshAssets::Instance().avatarNames.at(PlayerData::SelectedAvatarIdx());
    playerNameText->SetText(playerName);
    topPlayerNameText->SetText(playerName);
    playerFaceImage->SetSprite(PlayerData::avatarIconSprite());
}

void UI_CustomerService::AddAnswerButton(const CustomerServiceController::CustomerAnswer& answer) {
    CustomerAnswerButton& button = *answerButtons.Add(*answerButtonTemplatePicture);
    // The count includes the button just added, so the third answer gets 3 - 1 = 2. The button's
    // OnEnabled works out its delay from this.
    button.index = answerButtons.Count() - 1;
    button.buttonText->SetText(answer.playerResponse);
    // Only the label's object is hidden. The text is set all the same, because PressButton reads
    // it back from the label and the controller judges the answer by it.
    button.buttonText->object().SetActive(!answer.hideText);
    button.icon->SetSprite(answer.answerIcon);
}

void UI_CustomerService::PlayerAnswer(const std::string& text, int idx) {
    SoundManager::PlaySound(SoundNames::Bleep);
    // A second press on the same ticket would start a second Reply, which would move currentTicket
    // on and lower currentTicketAmount once more.
    answerButtons.Clear();
    playerAnswerText->SetText(text);
    PlayerAnswerGroup->SetActive(true);
    playerWriting->SetActive(false);
    if (LevelAssets::CurrentFunnel().moreInterstitialLocations) {
        engine::log::Error("ShowInter:: UI_CustomerService: Show Interstitial -> next_tool");
    }
    GameManager::CurrentLevel()->customerServiceController->ReturnAnswer(text, idx);
}

// The response belongs to the answer that was pressed, right or wrong. idx counts from 0, unlike
// correctAnswerIdx, and at() throws if it is out of range.
void UI_CustomerService::CustomerReply(const Ticket& ticket, bool isRight, int idx) {
    customerReplyText->SetText(ticket.customerAnswers.at(idx).customerResponse);
    customerReplyNameText->SetText(ticket.customerName);
    customerReplyFaceImage->SetSprite(ticket.customerPicture);
    replyGroup->SetActive(true);
    // Shown for a right answer only, and switched off again by the next SetupCustomerInteraction.
    likesPfx->SetActive(isRight);
}

}  // namespace game
