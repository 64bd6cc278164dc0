/*
 * Shows one card per saved mission and takes each through its stages: paid for, waited out or sped
 * up through a rewarded offer, then collected and removed. A click enters through
 * ClickedMissionButton, which looks the mission up afresh and hands it to Produce, SpeedUp or
 * Collect; these change the saved list and call UpdateContent to redraw the cards. The coin label
 * is written by OnFrame and by the count-down after a purchase, and isCounting keeps OnFrame off
 * it meanwhile.
 */
#include "ui/screens/sales/ui_missions.h"

#include <algorithm>
#include <cmath>

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/sales_data.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/particles/particle_system.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/count_up.h"
#include "ui/framework/rewarded_offer.h"
#include "ui/framework/screen_helpers.h"
#include "ui/screens/main/ui_main.h"

namespace game {
namespace {

using Interaction = GameManager::SalesInteractionType;

constexpr float kSpendingTime = 1.5f;

RewardedOffer SpeedUpOffer(const AsyncMission& mission) {
    return {.placement = "sales",
            .awardType = GameManager::AwardType::speedUpSale,
            .awardName = mission.missionId,
            .adPlacement = "speed_up"};
}

std::vector<AsyncMission> SavedMissions() {
    return PlayerData::AsyncMissions().value_or(AsyncMissions()).missions;
}

/// Changes the first saved mission with that id.
void Amend(const std::string& missionId, const std::function<void(AsyncMission&)>& change) {
    // This list is a copy, so the change lasts only because the whole list is saved again. An
    // unknown id saves nothing.
    std::vector<AsyncMission> missions = SavedMissions();
    const auto found = std::ranges::find(missions, missionId, &AsyncMission::missionId);
    if (found == missions.end()) return;
    change(*found);
    PlayerData::SetAsyncMissions({missions});
}

}  // namespace

void UI_Missions::Describe(engine::Schema<UI_Missions>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("btnTemplate", &UI_Missions::btnTemplate);
    schema.Field("collectFX", &UI_Missions::collectFX);
    schema.Field("currency", &UI_Missions::currency);
    schema.Field("currencyColor", &UI_Missions::currencyColor);
    schema.Field("spendingColor", &UI_Missions::spendingColor);
    schema.Operation("ClickedClose", &UI_Missions::ClickedClose);
}

void UI_Missions::OnElementShown() {
    UI_Popup::OnElementShown();
    PlayerData::SetHasEnteredShop(true);
    UpdateContent();
    // Clears a count-down left from an earlier showing, so that the OnFrame call below may write
    // the real balance at once.
    StopCounting();
    OnFrame();
    for (const AsyncMission& mission : SavedMissions()) {
        if (mission.isActive && !mission.IsDone()) SpeedUpOffer(mission).ReportImpression();
    }
}

void UI_Missions::OnFrame() {
    if (!isCounting) currency->SetText(CoinsText(PlayerData::Currency()));
}

void UI_Missions::UpdateContent() {
    AsyncMission::RefillMissions();
    const std::vector<AsyncMission> missions = SavedMissions();
    btns.Resize(*btnTemplate, static_cast<int>(missions.size()));
    for (int i = 0; i < btns.Count(); ++i)
        btns[i].Setup(missions[i], [this](const UI_MissionsButton& btn) { ClickedMissionButton(btn); });
}

void UI_Missions::ClickedMissionButton(const UI_MissionsButton& btn) {
    const std::vector<AsyncMission> missions = SavedMissions();
    const auto mission = std::ranges::find(missions, btn.currentMission.missionId, &AsyncMission::missionId);
    // The card holds a copy from its last Setup. If that mission has since left the list, the
    // click only redraws.
    if (mission == missions.end()) return UpdateContent();

    const int index = static_cast<int>(mission - missions.begin());
    if (!mission->isActive) return Produce(*mission, index);
    if (!mission->IsDone()) return SpeedUp(*mission, index);
    // Placed before Collect, which redraws the cards and may give this button to another mission.
    collectFX->transform().SetPosition(btn.collectButton->transform().Position());
    Collect(*mission, index);
}

void UI_Missions::Produce(const AsyncMission& mission, int index) {
    const int coins = PlayerData::Currency();
    // With 100 coins, a price of 30 leaves 70 and a price of 100 leaves 0, which still goes
    // through; 101 gives -1 and stops here.
    const int coinsLeft = coins - mission.sale().price;
    if (coinsLeft < 0) return;

    GameManager::SalesInteraction(Interaction::produce, index);
    SoundManager::PlaySound(SoundNames::Pop);
    // Must come before StartRoutine: it stops every routine of this popup and would end the new
    // one too.
    StopCounting();
    StartRoutine(CountDownCoins(kSpendingTime, coins, coinsLeft));
    // The full price is taken now; only the label lags behind.
    PlayerData::SetCurrency(coinsLeft);
    Amend(mission.missionId, &AsyncMission::StartProduction);
    UpdateContent();
    SpeedUpOffer(mission).ReportImpression();
}

void UI_Missions::SpeedUp(const AsyncMission& mission, int index) {
    GameManager::SalesInteraction(Interaction::speedUp, index);
    SoundManager::PlaySound(SoundNames::Pop);
    // The id is copied because `mission` lies in the caller's local list, which is gone once the
    // click has returned.
    SpeedUpOffer(mission).Take(this, [this, missionId = mission.missionId] {
        Amend(missionId, [](AsyncMission& saved) { saved.ReduceTime(saved.sale().waitMinutes); });
        UpdateContent();
    });
}

void UI_Missions::Collect(const AsyncMission& mission, int index) {
    GameManager::SalesInteraction(Interaction::collect, index);
    SoundManager::PlaySound(SoundNames::Collect);
    StopCounting();
    PlayerData::SetCurrency(PlayerData::Currency() + mission.sale().reward);
    collectFX->Play();

    std::vector<AsyncMission> missions = SavedMissions();
    // `mission` lies in the caller's list and not in this one, so it stays valid while entries are
    // erased.
    std::erase_if(missions, [&mission](const AsyncMission& each) { return each.missionId == mission.missionId; });
    PlayerData::SetAsyncMissions({missions});
    UpdateContent();
}

engine::Routine UI_Missions::CountDownCoins(float dur, int s, int e) {
    isCounting = true;
    currency->SetColor(spendingColor);
    const std::function<void(float)> show = [this](float coins) {
        // Rounded up, so on the way from 100 to 70 a value of 70.2 still reads 71, and 70 appears
        // only at the end.
        currency->SetText(CoinsText(static_cast<int>(std::ceil(coins))));
    };
    co_await Sweep(static_cast<float>(s), static_cast<float>(e), dur, show);
    StopCounting();
}

void UI_Missions::StopCounting() {
    StopAllRoutines();
    currency->SetColor(currencyColor);
    isCounting = false;
}

void UI_Missions::ClickedClose() {
    CanvasController::Instance()->GetPanel<UI_Main>()->CheckForCollectableSales();
    SoundManager::PlaySound(SoundNames::Pop);
    Close();
}

}  // namespace game
