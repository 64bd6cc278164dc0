/*
 * Runs the popup that closes a mode, with an offer to double the reward and ways on to the next
 * level or a retry. Both ways out go through Leave, which hands the level change to Close.
 * Accepting the offer pays first and then takes the same path as the next button.
 */
#include "ui/screens/level_end/mode_end_popup.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "level/level.h"

namespace game {

void ModeEndPopup::Describe(engine::Schema<ModeEndPopup>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("x2MoneyRVBtn", &ModeEndPopup::x2MoneyRVBtn);
    schema.Field("x2MoneyNoThx", &ModeEndPopup::x2MoneyNoThx);
    schema.Field("nextBtnNoRvs", &ModeEndPopup::nextBtnNoRvs);
    schema.Operation("ClickedNextLevel", &ModeEndPopup::ClickedNextLevel);
    schema.Operation("ClickedRetry", &ModeEndPopup::ClickedRetry);
    schema.Operation("ClickedRV", &ModeEndPopup::ClickedRV);
}

void ModeEndPopup::OnElementShown() {
    UI_Popup::OnElementShown();
    // Neither mode ends through the level end that clears this, and the next level's new ingredient would never come.
    PlayerData::SetHasShownUnlockScreen(false);
}

RewardedOffer ModeEndPopup::DoublingOffer() const {
    return {.placement = "level_complete",
            .awardType = GameManager::AwardType::coins,
            .awardName = DoublingName(),
            .amount = GameManager::CurrentLevel()->clientRequestInfo.currencyRewardAmount,
            .addToLastMissionId = 1};
}

void ModeEndPopup::ClickedRV() {
    DoublingOffer().Take(this, [this] {
        // The offer may be answered after another button has begun to close the popup. Paying and
        // leaving are then both skipped, so the level is not changed twice.
        if (IsClosing()) return;
        PayReward();
        ClickedNextLevel();
    });
}

void ModeEndPopup::ClickedNextLevel() {
    Leave("new", [] { GameManager::Instance()->NextLevel(); });
}

void ModeEndPopup::ClickedRetry() {
    Leave("replay", [] { GameManager::Instance()->RetryLevel(); });
}

void ModeEndPopup::Leave(std::string missionStartedType, engine::Action next) {
    // Set before Close gets the action, so that the type is in place when the next level starts.
    GameManager::SetMissionStartedType(std::move(missionStartedType));
    SoundManager::PlaySound(SoundNames::Pop);
    Close(std::move(next));
}

}  // namespace game
