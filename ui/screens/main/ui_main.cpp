/*
 * Drives the main panel through one showing. OnElementShown clears the flags of the last showing,
 * has the card filled from the loaded level, and then lets CheckForPopups choose what comes next:
 * a new ingredient, a higher rank, a skipped level or the tracking of a rewarded start. The card
 * must be filled first, because that sets the sponsor and bonus flags which the choice depends on.
 * Animators are collected once at creation, paused when an unlock or a rank is presented, and set
 * going again at the next showing.
 */
#include "ui/screens/main/ui_main.h"

#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "level/camera/camera_position_controller.h"
#include "level/level.h"
#include "sdk/sdk.h"
#include "ui/framework/canvas_controller.h"

namespace game {
namespace {

constexpr float kCameraReturnTime = 1;

void TraceDecision(std::string_view decision) {
    const auto spell = [](bool flag) { return flag ? "True" : "False"; };
    // The overlay part can be fixed text, because CheckForPopups returns before any trace when one
    // of its overlays is open.
    engine::log::Error("ZumTEST: {}! internet: {} rvRdy: {} hasOverLayOpen: False", decision,
                       spell(sdk::Ads().IsOnline()), spell(sdk::Ads().IsRewardedReady()));
}

// Compares the experience with what the next rank requires: 150 of 200 gives 0.75 and is not
// enough, 200 of 200 gives 1 and is. At the highest rank there is no next one, so the ratio stays
// 0 and no rank is ever due.
bool HasEarnedNextRank() {
    const MeshAssets::PlayerRank* next = MeshAssets::Instance().GetNextPlayerRank();
    const float expFill = next ? static_cast<float>(PlayerData::PlayerExperince()) / next->requiredXP : 0;
    return expFill >= 1;
}

}  // namespace

void UI_Main::Describe(engine::Schema<UI_Main>& schema) {
    schema.Base<UI_Panel>();
    schema.Field("regularLayout", &UI_Main::regularLayout);
    schema.Field("sponsorLayout", &UI_Main::sponsorLayout);
    schema.Field("bonusLevelLayout", &UI_Main::bonusLevelLayout);
    schema.Field("shoppingLevelLayout", &UI_Main::shoppingLevelLayout);
    schema.Field("customerServiceLevelLayout", &UI_Main::customerServiceLevelLayout);
    schema.Field("sponsorBG", &UI_Main::sponsorBG);
    schema.Field("tint", &UI_Main::tint);
    schema.Field("clientRequestAvatar", &UI_Main::clientRequestAvatar);
    schema.Field("bodyPartIcon", &UI_Main::bodyPartIcon);
    schema.Field("clientText", &UI_Main::clientText);
    schema.Field("regularSpeechBubble", &UI_Main::regularSpeechBubble);
    schema.Field("peelMaskBG", &UI_Main::peelMaskBG);
    schema.Field("bonusIcon", &UI_Main::bonusIcon);
    schema.Field("makeOverIcon", &UI_Main::makeOverIcon);
    schema.Field("makeOverSpeechBubble", &UI_Main::makeOverSpeechBubble);
    schema.Field("applyMakeUpIcon", &UI_Main::applyMakeUpIcon);
    schema.Field("applyMakeUpText", &UI_Main::applyMakeUpText);
    schema.Field("availableIndgredientsGroup", &UI_Main::availableIndgredientsGroup);
    schema.Field("availableIngredientTemplate", &UI_Main::availableIngredientTemplate);
    schema.Field("startButton", &UI_Main::startButton);
    schema.Field("applyMakeUpButton", &UI_Main::applyMakeUpButton);
    schema.Field("bonusButtonABTest", &UI_Main::bonusButtonABTest);
    schema.Field("startButtonMakeOver", &UI_Main::startButtonMakeOver);
    schema.Field("peelMaskIcon", &UI_Main::peelMaskIcon);
    schema.Field("revengeLevelLayout", &UI_Main::revengeLevelLayout);
    schema.Field("revengeClient", &UI_Main::revengeClient);
    schema.Field("revengeBully", &UI_Main::revengeBully);
    schema.Field("revengeStartBtn", &UI_Main::revengeStartBtn);
    schema.Field("revengeStartRvBtn", &UI_Main::revengeStartRvBtn);
    schema.Field("vipClient", &UI_Main::vipClient);
    schema.Field("unlockNewItem", &UI_Main::unlockNewItem);
    schema.Field("unlockFill", &UI_Main::unlockFill);
    schema.Field("unlockImage", &UI_Main::unlockImage);
    schema.Field("percent", &UI_Main::percent);
    schema.Field("avatarImage", &UI_Main::avatarImage);
    schema.Field("MoreAppsBtn", &UI_Main::MoreAppsBtn);
    schema.Field("salesBtn", &UI_Main::salesBtn);
    schema.Field("collectionBtn", &UI_Main::collectionBtn);
    schema.Field("collectNotifyIcon", &UI_Main::collectNotifyIcon);
    schema.Operation("ClickedStartLevel", &UI_Main::ClickedStartLevel);
    schema.Operation("StartSponsorLevel", &UI_Main::StartSponsorLevel);
    schema.Operation("SkipSponsor", &UI_Main::SkipSponsor);
    schema.Operation("ClickedSettings", &UI_Main::ClickedSettings);
    schema.Operation("ClickedAvatarSelect", &UI_Main::ClickedAvatarSelect);
    schema.Operation("MoreAppsClicked", &UI_Main::MoreAppsClicked);
    schema.Operation("ClickedLevelSelect", &UI_Main::ClickedLevelSelect);
    schema.Operation("ClickedStartBonusLevel", &UI_Main::ClickedStartBonusLevel);
    schema.Operation("ClickedUnlockedIngredients", &UI_Main::ClickedUnlockedIngredients);
    schema.Operation("ClickedSales", &UI_Main::ClickedSales);
}

void UI_Main::OnCreated() {
    UI_Panel::OnCreated();
    // Inactive objects are included because most layouts are switched off at any one time, and
    // their animators must also be paused, resumed and given their speed.
    allAnims = object().GetComponentsInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

// Not at creation: that is inside the opening of this panel, which would undo it.
void UI_Main::OnStart() {
    if (PlayerData::FirstPlaythrough()) ClickedAvatarSelect();
}

void UI_Main::OnFrame() {
    // Asked again on each frame, since the connection can come and go while the panel is up.
    startButtonMakeOver->GetComponentInChildren<engine::Button>()->SetInteractable(sdk::Ads().IsOnline());
}

// The level may be null. The camera, unlock progress, avatar and side buttons are still set then,
// but the card, its ingredient icons and the check for popups are left out.
void UI_Main::OnElementShown() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    CameraPositionController::SetCameraPosition(CameraPositions::Start, kCameraReturnTime, 0, false, {});
    ShowUnlockProgress();
    // Must come before SetUpClientInfo, which sets the first two again for the loaded level, and
    // before CheckForPopups, which reads all four.
    isBonusLevel = isSponsorLevel = clickedStart = hasTrackedRVImpression = false;

    UI_Panel::OnElementShown();
    // Undoes the pause that CheckUnlock or LevelUp may have left from the last showing.
    ResumeAnimations();
    avatarImage->SetSprite(PlayerData::avatarIconSprite());
    if (level) SetUpClientInfo();
    for (const auto& button : {salesBtn, collectionBtn, MoreAppsBtn}) {
        // Hidden while the total is still 0, and shown from 1 on.
        if (button) button->SetActive(PlayerData::TotalLevelIdx() > 0);
    }
    if (level) availableIngredientIcons.Show(*level, *availableIngredientTemplate);
    // Off just for the start of the showing; CheckForCollectableSales sets the real state on every
    // late frame.
    collectNotifyIcon->SetActive(false);
    // Kept after SetUpClientInfo, or a sponsor or bonus level would not yet count as one that
    // needs an advertisement.
    if (level) CheckForPopups();
    const float speedupScale = LevelAssets::CurrentFunnel().overallSpeedup;
    for (const engine::Ref<engine::Animator>& animator : allAnims) animator->SetFloat("speed", speedupScale);
}

void UI_Main::ResumeAnimations() {
    for (const engine::Ref<engine::Animator>& animator : allAnims) animator->SetEnabled(true);
}

void UI_Main::PauseAnimations() {
    for (const engine::Ref<engine::Animator>& animator : allAnims) animator->SetEnabled(false);
}

// The branches are in order of priority and at most one is taken per call. If an unlock and a rank
// are both due, the unlock is presented and the rank waits for a later call.
void UI_Main::CheckForPopups() {
    const Level& level = *GameManager::CurrentLevel();
    // A level that is itself about unlocking an ingredient gets none of these steps, not even the
    // tracking.
    if (level.isUnlockIngredientLevel || hasOverlayOpen()) return;

    // These levels are started by way of a rewarded view. An ApplyMakeUp level counts just when
    // the funnel says so, the same setting that picks its button in SetUpClientInfo.
    const bool needsAdvertisement =
        isBonusLevel || isSponsorLevel ||
        (level.levelType == LevelType::ApplyMakeUp && LevelAssets::CurrentFunnel().ApplyMakeUPRVLevel);
    if (HasPendingUnlock()) {
        CheckUnlock();
    } else if (HasEarnedNextRank()) {
        TraceDecision("RankUp");
        LevelUp();
    } else if (needsAdvertisement && !sdk::CanShowRewarded() && !clickedStart) {
        // With no rewarded view to show, the player could not start such a level, so it is passed
        // over. Once clickedStart is set the level is kept.
        TraceDecision("SkipSponsor");
        SkipSponsor();
    } else if (!hasTrackedRVImpression) {
        // Reached when nothing else is due, so a level that is about to be skipped is not tracked.
        StartLevelRVTracking();
    }
}

// The experience above the cost is carried over: with 250 points and a cost of 200, the new rank
// begins at 50.
void UI_Main::LevelUp() {
    Close([this] {
        // What it costs is the requirement of the rank that is left behind.
        PlayerData::SetPlayerExperince(PlayerData::PlayerExperince() -
                                       MeshAssets::Instance().GetPlayerRank().requiredXP);
        // Follows the subtraction, because GetPlayerRank must still give the old rank when the
        // cost is read.
        PlayerData::SetPlayerRankIdx(PlayerData::PlayerRankIdx() + 1);
        CanvasController::Instance()->Open(Overlays::RankUp);
        PauseAnimations();
    });
}

void UI_Main::ClickedSettings() {
    SoundManager::PlaySound(SoundNames::Pop);
    // Opened without closing this panel, unlike the avatar and level lists, which are opened from
    // what Close is given.
    CanvasController::Instance()->Open(Popups::Settings);
}

void UI_Main::ClickedAvatarSelect() {
    Close([] { CanvasController::Instance()->Open(Panels::AvatarSelect); });
}

void UI_Main::MoreAppsClicked() {
    sdk::PublisherPages().Show(sdk::Page::MoreApps);
}

}  // namespace game
