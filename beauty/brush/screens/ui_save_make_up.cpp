/*
 * Offers the player the chance to put the saved product on, and sends the level one of two ways
 * when the popup closes. The funnel setting picks the path: with a rewarded offer the player
 * chooses a button, otherwise a short wait moves on unasked. The button handlers and the wait all
 * end in Close, which is given the level's next step to run on completion.
 */
#include "beauty/brush/screens/ui_save_make_up.h"

#include "core/game/catalogue/level_assets.h"
#include "engine/assets/describe.h"
#include "sdk/sdk.h"
#include "ui/screens/pickers/picker_offer.h"

namespace game {
namespace {

constexpr float kShowTime = 2;

bool IsRewarded() {
    return LevelAssets::CurrentFunnel().ApplyMakeUpOnGameOverRV;
}

RewardedOffer BrushOffer() {
    return PickerOffer("ApplyMakeover", GameManager::AwardType::applyMakeup,
                       std::string(engine::EnumName(GameManager::CurrentLevel()->makeupApplicationType)));
}

}  // namespace

void UI_SaveMakeUp::Describe(engine::Schema<UI_SaveMakeUp>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("RVbutton", &UI_SaveMakeUp::RVbutton);
    schema.Field("RVbuttonNoInternet", &UI_SaveMakeUp::RVbuttonNoInternet);
    schema.Operation("ClickedApplyMakeUp_RV", &UI_SaveMakeUp::ClickedApplyMakeUp_RV);
    schema.Operation("ClickedNoThx_RV", &UI_SaveMakeUp::ClickedNoThx_RV);
}

void UI_SaveMakeUp::OnElementShown() {
    UI_Popup::OnElementShown();
    RefreshButtons();
    checkButtonState = IsRewarded();
    if (IsRewarded()) {
        BrushOffer().ReportImpression();
    } else {
        StartRoutine(GoOnUnasked());
    }
}

void UI_SaveMakeUp::OnFrame() {
    if (checkButtonState) RefreshButtons();
}

void UI_SaveMakeUp::RefreshButtons() const {
    // Asked once for both buttons, so a rewarded popup shows exactly one of them. Without the
    // offer both stay hidden.
    const bool canShow = sdk::CanShowRewarded();
    RVbutton->SetActive(IsRewarded() && canShow);
    RVbuttonNoInternet->SetActive(IsRewarded() && !canShow);
}

engine::Routine UI_SaveMakeUp::GoOnUnasked() {
    co_await engine::Seconds(kShowTime);
    CloseToBrush();
}

void UI_SaveMakeUp::ClickedApplyMakeUp_RV() {
    // Comes before Take, so that a callback run from inside it has the last word and can turn the
    // checks back on.
    checkButtonState = false;
    BrushOffer().Take(
        this, [this] { CloseToBrush(); }, [this] { checkButtonState = true; });
}

void UI_SaveMakeUp::ClickedNoThx_RV() {
    Close([] { GameManager::CurrentLevel()->SkipManualApplyMakeup(); });
}

void UI_SaveMakeUp::CloseToBrush() {
    Close([] { GameManager::CurrentLevel()->GoToPlayerApplyMakeUp(); });
}

// The wait must not run out during the closing, and replace the player's answer.
void UI_SaveMakeUp::Close(engine::Action onComplete) {
    UI_Popup::Close(std::move(onComplete));
    // GoOnUnasked also gets here, by its own last step, so stopping it then cuts nothing off.
    StopAllRoutines();
}

}  // namespace game
