#include "ui/screens/level_end/ui_game_over_customer_service.h"

#include "beauty/customer_service/customer_service_controller.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/base/log.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "level/level.h"
#include "sdk/sdk.h"

namespace game {
namespace {

using Ticket = CustomerServiceController::CustomerInteraction;

constexpr std::string_view kRetryTrace =
    "ShowInter:: UI_GameOverCustomerService: Show Interstitial -> customerService_retry";

const CustomerServiceController& Desk() {
    return *GameManager::CurrentLevel()->customerServiceController;
}

int SumOf(int Ticket::*reward) {
    int sum = 0;
    for (const Ticket& ticket : Desk().customerInteractions) sum += ticket.*reward;
    return sum;
}

}  // namespace

void UI_GameOverCustomerService::Describe(engine::Schema<UI_GameOverCustomerService>& schema) {
    schema.Base<ModeEndPopup>();
    schema.Field("winGroup", &UI_GameOverCustomerService::winGroup);
    schema.Field("failGroup", &UI_GameOverCustomerService::failGroup);
    schema.Field("currencyText", &UI_GameOverCustomerService::currencyText);
    schema.Field("likesText", &UI_GameOverCustomerService::likesText);
    schema.Field("followersText", &UI_GameOverCustomerService::followersText);
}

void UI_GameOverCustomerService::OnElementShown() {
    ModeEndPopup::OnElementShown();
    const bool didWin = GameState::didWinLevel();
    engine::log::Error("GameState.didWinLevel: {}", didWin ? "True" : "False");
    winGroup->SetActive(didWin);
    failGroup->SetActive(!didWin);

    currencyText->SetText(fmt::format("<sprite=0> {}", SumOf(&Ticket::currencyRewardAmount)));
    likesText->SetText(fmt::format("<sprite=1> {}", SumOf(&Ticket::likesRewardAmount)));
    followersText->SetText(fmt::format("<sprite=0>{}", SumOf(&Ticket::followerRewardAmount)));
    if (didWin) PayReward();

    impressionShown = false;
    UpdateBtnStates();
}

void UI_GameOverCustomerService::PayReward() {
    PlayerData::SetCurrency(PlayerData::Currency() + SumOf(&Ticket::currencyRewardAmount));
}

void UI_GameOverCustomerService::UpdateBtnStates() {
    const bool isOffered = GameState::didWinLevel() && sdk::CanShowRewarded();
    if (!std::exchange(impressionShown, isOffered) && isOffered) DoublingOffer().ReportImpression();

    x2MoneyRVBtn->SetInteractable(isOffered);
    x2MoneyRVBtn->object().SetActive(isOffered);
    if (isOffered) x2MoneyNoThx->SetInteractable(true);
    x2MoneyNoThx->object().SetActive(true);
    nextBtnNoRvs->object().SetActive(!isOffered);
}

void UI_GameOverCustomerService::ClickedRetry() {
    if (GameState::didWinLevel() || !sdk::Ads().IsOnline()) return RetryFailedTicket();

    engine::log::Error("{}", kRetryTrace);
    sdk::Ads().ShowInterstitial("customerService_retry", [self = engine::Ref<UI_GameOverCustomerService>(this)] {
        engine::log::Error("{} = success", kRetryTrace);
        if (self && !self->IsClosing()) self->RetryFailedTicket();
    });
}

void UI_GameOverCustomerService::RetryFailedTicket() {
    Desk().SetOverrideTicketIdx();
    ModeEndPopup::ClickedRetry();
}

}  // namespace game
