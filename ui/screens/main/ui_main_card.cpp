/*
 * Dresses the main panel for the loaded level. SetUpClientInfo first puts the shared card parts
 * and the wall back to their normal state, then takes one branch by level type, which picks a
 * layout and changes just what differs. Several types share the regular layout, so what one of
 * them switches must be covered by ResetCard or it would show up on the next card. The progress
 * towards the next ingredient is worked out here too, apart from the card, and its bar is moved by
 * a routine.
 */
#include <cmath>

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "core/game/settings/color_styles.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/render/renderer.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "ui/framework/count_up.h"
#include "ui/screens/main/product_name.h"
#include "ui/screens/main/ui_main.h"

namespace game {
namespace {

constexpr float kUnlockFillTime = 1.5f;

// The wall belongs to the game manager's background and not to this panel, so it keeps its last
// material until something paints it again.
void PaintWall(const std::shared_ptr<engine::Material>& material) {
    GameManager::Instance()->bg->GetComponent<engine::Renderer>()->SetMaterial(material);
}

}  // namespace

void UI_Main::SetUpClientInfo() {
    const Level& level = *GameManager::CurrentLevel();
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    isSponsorLevel = level.levelType == LevelType::Sponsor;
    // With ChangeUI on, a bonus level leaves this false. It then gets the plain card further down
    // instead of the festive layout, and CheckForPopups does not skip it for want of an
    // advertisement.
    isBonusLevel = level.levelType == LevelType::Bonus && !funnel.ChangeUI;

    ResetCard();
    clientRequestAvatar->SetSprite(level.clientRequestInfo.clientAvatar);
    bodyPartIcon->SetSprite(level.clientRequestInfo.bodyPartIcon);
    if (const std::string name(ProductName(level.makeupApplicationType)); !name.empty()) clientText->SetText(name);
    // Painted for every level, so that the colour of an earlier bonus or sponsor level does not
    // remain; the festive branches paint over it.
    PaintWall(ColorStyles::Instance().normalBGMaterial);

    if (isBonusLevel) {
        ShowFestiveLayout(bonusLevelLayout, ColorStyles::Instance().bonusLevelMaterial);
    } else if (isSponsorLevel) {
        ShowFestiveLayout(sponsorLayout, ColorStyles::Instance().sponsorLevelMaterial);
        sponsorBG->SetActive(!funnel.ChangeUI);
    } else if (level.levelType == LevelType::Bonus) {
        ShowPlainCard(bonusIcon, bonusButtonABTest);
        clientText->SetText("NEW PRODUCT");
    } else if (level.levelType == LevelType::Shopping) {
        ShowFestiveLayout(shoppingLevelLayout, ColorStyles::Instance().normalBGMaterial);
        // Comes after OnElementShown has sent the camera to Start, so that this is the later
        // request.
        CameraPositionController::SetCameraPosition(CameraPositions::Shopping, 0, true);
    } else if (level.levelType == LevelType::CustomerService) {
        ShowFestiveLayout(customerServiceLevelLayout, ColorStyles::Instance().normalBGMaterial);
    } else if (level.levelType == LevelType::PeelingMask) {
        ShowPeelMaskCard(level);
    } else if (level.levelType == LevelType::MakeOver) {
        ShowPlainCard(makeOverIcon, startButtonMakeOver);
        // Has to follow ShowPlainCard, which has just switched peelMaskBG on.
        for (const auto& part : {regularSpeechBubble, peelMaskBG}) part->SetActive(false);
        makeOverSpeechBubble->SetActive(true);
        clientText->SetText("MAKE OVER");
    } else if (level.levelType == LevelType::ApplyMakeUp) {
        ShowPlainCard(applyMakeUpIcon, funnel.ApplyMakeUPRVLevel ? applyMakeUpButton : startButton);
        // The card has a separate text object for this type, which takes the label's place.
        clientText->object().SetActive(false);
        applyMakeUpText->SetActive(true);
    } else {
        ShowLayout(regularLayout);
    }
}

// Brings back the look of a regular request. A part that a branch switches on or off on the
// regular card belongs in one of these lists.
void UI_Main::ResetCard() {
    for (const auto& part :
         {peelMaskBG, bonusIcon, applyMakeUpIcon, applyMakeUpText, applyMakeUpButton, bonusButtonABTest, peelMaskIcon,
          makeOverIcon, makeOverSpeechBubble, startButtonMakeOver}) {
        part->SetActive(false);
    }
    for (const auto& part : {regularSpeechBubble, availableIndgredientsGroup, startButton}) part->SetActive(true);
    bodyPartIcon->object().SetActive(true);
    clientText->object().SetActive(true);
}

// Everything is switched off before the chosen layout goes on, so the last one need not be
// remembered. A layout missing from the list would stay up beside the next.
void UI_Main::ShowLayout(engine::Ref<engine::Object> layout) {
    for (const auto& other : {regularLayout, sponsorLayout, bonusLevelLayout, shoppingLevelLayout,
                              customerServiceLevelLayout, revengeLevelLayout, vipClient}) {
        other->SetActive(false);
    }
    tint->SetActive(true);
    layout->SetActive(true);
}

void UI_Main::ShowFestiveLayout(engine::Ref<engine::Object> layout, const std::shared_ptr<engine::Material>& wall) {
    ShowLayout(layout);
    PaintWall(wall);
    SoundManager::PlaySound(SoundNames::WinNoFlash);
}

void UI_Main::ShowPlainCard(engine::Ref<engine::Object> icon, engine::Ref<engine::Object> start) {
    ShowLayout(regularLayout);
    bodyPartIcon->object().SetActive(false);
    for (const auto& part : {availableIndgredientsGroup, startButton}) part->SetActive(false);
    // Kept after the loop that switches parts off: when `start` is startButton itself, it goes off
    // there and comes back on here.
    for (const auto& part : {icon, peelMaskBG, start}) part->SetActive(true);
}

// Revenge is tested before VIP, so a level marked as both gets the revenge card. Being rewarded
// changes the start button on the revenge and plain cards, but has no effect on the VIP one.
void UI_Main::ShowPeelMaskCard(const Level& level) {
    const bool isRewarded = LevelAssets::CurrentFunnel().IsPeelMaskRewarded(level.isRevengeLevel);
    if (level.isRevengeLevel) {
        ShowLayout(revengeLevelLayout);
        revengeClient->SetSprite(level.clientRequestInfo.clientAvatar);
        revengeBully->SetSprite(level.clientRequestInfo.bullyAvatar);
        revengeStartBtn->SetActive(!isRewarded);
        revengeStartRvBtn->SetActive(isRewarded);
    } else if (level.vipClient) {
        ShowLayout(vipClient);
    } else {
        ShowPlainCard(peelMaskIcon, isRewarded ? startButtonMakeOver : startButton);
    }
}

void UI_Main::ShowUnlockProgress() {
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    const int played = PlayerData::TotalLevelIdx();
    const int nextUnlock = funnel.GetNextUnlockLevelIdx(played);
    unlockNewItem->SetActive(nextUnlock >= 0);
    // A negative index means that no unlock lies ahead; the row is hidden and must not be used to
    // look up a sprite.
    if (nextUnlock < 0) return;

    unlockFill->SetSprite(funnel.GetNextUnlockLevelSprite(nextUnlock));
    unlockImage->SetSprite(unlockFill->GetSprite());

    const int from = funnel.GetPreviousUnlockLevelIdx(played);
    const int to = funnel.GetNextUnlockLevelIdx(played - 1);
    // The part of the way from the last unlock to the next: from 3 to 6 with 4 played is 1/3,
    // which the label rounds up to 34%. Equal ends would divide by zero, so they count as 0.
    const float share = to == from ? 0 : static_cast<float>(played - from) / (to - from);
    percent->SetText(fmt::format("{}%", static_cast<int>(std::ceil(engine::Clamp(100 * share, 0, 100)))));
    // Before any progress the bar is left as it is, with no routine started.
    if (played > 0) StartRoutine(AnimateUnlockFill(share));
}

engine::Routine UI_Main::AnimateUnlockFill(float target) {
    // A bar fuller than its target belongs to an earlier stretch, so it starts from empty: 0.75 to
    // 0.25 runs from 0, while 0.25 to 0.75 carries on from 0.25.
    const float start = unlockFill->FillAmount() > target ? 0 : unlockFill->FillAmount();
    const std::function<void(float)> show = [this](float amount) { unlockFill->SetFillAmount(amount); };
    co_await Sweep(start, target, kUnlockFillTime, show);
}

}  // namespace game
