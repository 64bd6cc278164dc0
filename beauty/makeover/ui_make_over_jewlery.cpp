// The last step, which is had for a rewarded view: each time in a level, and once for all for the avatar.

#include "beauty/makeover/ui_make_over.h"

#include "beauty/makeover/make_over_controller.h"
#include "beauty/makeover/ui_progress_dots_make_over.h"
#include "engine/gui/scroll_view.h"
#include "sdk/sdk.h"

namespace game {

GameManager::AwardType UI_MakeOver::jewleryRvAdType() const {
    return isAvatarMakeover ? GameManager::AwardType::avatarJewlery : GameManager::AwardType::makeoverJewlery;
}

RewardedOffer UI_MakeOver::JewleryOffer(GameManager::AwardType awardType) const {
    return {.placement = jewleryRvId(), .awardType = awardType, .awardName = std::string(engine::EnumName(awardType))};
}

void UI_MakeOver::SetupJewlery() {
    makeoverJewlery->SetActive(true);
    jewleryRVBtn->SetInteractable(sdk::CanShowRewarded());
    JewleryOffer(jewleryRvAdType()).ReportImpression();
}

void UI_MakeOver::SetupJewleryAvatar() {
    scrollViewport->object().SetActive(false);
    makeoverStepsAvatar->SetActive(true);
    makeoverJewleryAvatar->SetActive(true);
    ShowAvatarJewleryButtons();
    JewleryOffer(jewleryRvAdType()).ReportImpression();
}

void UI_MakeOver::ShowAvatarJewleryButtons() const {
    // Read from the saved settings and not from avatarSettings, which was copied at the opening:
    // CollectJewlery calls this again after a rewarded view, and the new unlock has to show.
    const bool isUnlocked = PlayerData::avatarSettingsGet().jewleryUnlocked;
    jewleryAvatarRVBtn->SetActive(!isUnlocked);
    jewleryAvatarSelectBtn->SetActive(isUnlocked);
}

// Takes the answer for both forms. In a level isDone becomes true and the blocker goes up, so no
// second answer gets in while the level ends. For the avatar isDone stays false and the blocker is
// lowered, so the player can go on choosing. A skipped step is not reported to the progress dots.
void UI_MakeOver::AnswerJewlery(bool isWorn) {
    isDone = !isAvatarMakeover;
    inputBlocker->SetActive(isDone);
    if (isWorn) UI_ProgressDotsMakeOver::OnCompletedMakeOverStep(step);
    moc->SelectJewleryConfirm(isWorn);
}

void UI_MakeOver::CollectJewlery() {
    if (isDone) return;

    JewleryOffer(GameManager::AwardType::makeoverJewlery).Take(moc, [this] {
        AnswerJewlery(true);
        ShowAvatarJewleryButtons();
    });
}

void UI_MakeOver::CollectJewleryAvatarUnlocked() {
    if (isDone) return;

    AnswerJewlery(true);
    ClickedConfirmAvatar();
}

// In a level, skipping ends the makeover just as collecting does, only without the jewels.
void UI_MakeOver::SkipJewlery() {
    if (!isDone) AnswerJewlery(false);
}

}  // namespace game
