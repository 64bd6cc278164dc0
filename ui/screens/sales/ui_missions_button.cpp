/*
 * Draws one sale and shows the button for its stage: produce while idle, reduce while it runs,
 * collect when it is done. Setup keeps a copy of the mission and fills the whole card from it;
 * after that OnFrame renews only the clock and whether the price can be paid. Clicks are not acted
 * on here but passed, with the card, to the callback given to Setup.
 */
#include "ui/screens/sales/ui_missions_button.h"

#include <fmt/format.h>

#include "core/game/catalogue/sales_data.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "sdk/sdk.h"
#include "ui/framework/screen_helpers.h"

namespace game {

void UI_MissionsButton::Describe(engine::Schema<UI_MissionsButton>& schema) {
    schema.Field("produceButton", &UI_MissionsButton::produceButton);
    schema.Field("reduceButton", &UI_MissionsButton::reduceButton);
    schema.Field("collectButton", &UI_MissionsButton::collectButton);
    schema.Field("makeupApplicationTypeImg", &UI_MissionsButton::makeupApplicationTypeImg);
    schema.Field("ingredientImgTemplate", &UI_MissionsButton::ingredientImgTemplate);
    schema.Field("countdownFill", &UI_MissionsButton::countdownFill);
    schema.Field("durationText", &UI_MissionsButton::durationText);
    schema.Field("countdownText", &UI_MissionsButton::countdownText);
    schema.Field("priceText", &UI_MissionsButton::priceText);
    schema.Field("rewardText", &UI_MissionsButton::rewardText);
}

void UI_MissionsButton::Setup(AsyncMission asyncMission,
                              const std::function<void(UI_MissionsButton&)>& clickedOnMission) {
    // Stored first, since ShowStage, SetTimerText and the receiver of a click read the member.
    currentMission = std::move(asyncMission);
    // The three buttons report alike; the receiver goes by the mission's stage, not by the button
    // pressed.
    for (const auto& button : {produceButton, reduceButton, collectButton})
        SetOnlyListener(*button, [this, clickedOnMission] { clickedOnMission(*this); });

    const SalesData& sale = currentMission.sale();
    makeupApplicationTypeImg->SetSprite(sale.resultSpr);
    ingredientImages.Resize(*ingredientImgTemplate, static_cast<int>(sale.ingredients.size()));
    for (int i = 0; i < ingredientImages.Count(); ++i)
        ingredientImages[i].SetSprite(IngredientIcon(sale.ingredients[i].ingredientName));

    durationText->SetText(std::to_string(sale.waitMinutes));
    priceText->SetText(CoinsText(sale.price));
    rewardText->SetText(CoinsText(sale.reward));
    ShowStage();
    SetTimerText();
}

void UI_MissionsButton::ShowStage() const {
    const bool isIdle = !currentMission.isActive;
    const bool isDone = currentMission.IsDone();
    const bool isRunning = !isIdle && !isDone;

    produceButton->object().SetActive(isIdle);
    produceButton->SetInteractable(CanProduce());
    durationText->object().SetActive(isIdle);
    reduceButton->object().SetActive(isRunning);
    reduceButton->SetInteractable(sdk::CanShowRewarded());
    countdownText->object().SetActive(isRunning);
    collectButton->object().SetActive(isDone);
    // Full while idle, the share of time left while running, empty when done.
    countdownFill->SetFillAmount(isRunning ? currentMission.countdown.TimeLeftNormalized() : isIdle ? 1 : 0);
}

void UI_MissionsButton::SetTimerText() const {
    const auto seconds = static_cast<std::int64_t>(currentMission.countdown.TimeSpanLeft().Seconds());
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds, shown as 01:02:05.
    countdownText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void UI_MissionsButton::OnFrame() {
    // The balance can change while the card is up, so this does not wait for the next Setup.
    produceButton->SetInteractable(CanProduce());
    if (currentMission.isActive && !currentMission.IsDone()) SetTimerText();
}

bool UI_MissionsButton::CanProduce() const {
    // Coins equal to the price are enough, the same limit that UI_Missions::Produce checks again
    // before it takes them.
    return !currentMission.isActive && PlayerData::Currency() >= currentMission.sale().price;
}

}  // namespace game
