/*
 * Keeps the shown currency, followers, likes and XP as copies that trail the saved player data.
 * Enabling the bar sets the copies to the saved values, and each frame rolls the three counters
 * towards the data and rewrites the percentage from the bar's fill. Two outside events drive the
 * rest: a landing coin adds one to the shown currency, and the start of XP counting runs a routine
 * that sweeps the bar and its particles.
 */
#include "ui/screens/top_bar/top_ui.h"

#include <cmath>

#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "level/level.h"
#include "ui/framework/canvas_controller.h"
#include "ui/framework/count_up.h"
#include "ui/screens/level_end/ui_game_over.h"
#include "ui/screens/top_bar/currncy_particle_counter.h"

namespace game {
namespace {

/// A rising counter closes one part in this many of its gap in each frame.
constexpr int kRollDivisor = 30;
constexpr float kBarFillTime = 2;
/// How far the coin counter's bounce must have got before another coin restarts it.
constexpr float kBounceRestartTime = 0.8f;

/// At the last rank the bar is full.
float BarShare(int experience) {
    const MeshAssets::PlayerRank* next = MeshAssets::Instance().GetNextPlayerRank();
    // With 200 XP required, 150 gives 0.75 and 250 is clamped to 1. A requirement of zero also
    // counts as full, which avoids dividing by it.
    return next && next->requiredXP > 0 ? engine::Clamp01(static_cast<float>(experience) / next->requiredXP) : 1;
}

std::string PercentText(float wholePercent) {
    return fmt::format("{}%", static_cast<int>(wholePercent));
}

}  // namespace

void TopUI::Describe(engine::Schema<TopUI>& schema) {
    schema.Field("currency", &TopUI::currency);
    schema.Field("followers", &TopUI::followers);
    schema.Field("likes", &TopUI::likes);
    schema.Field("percentage", &TopUI::percentage);
    schema.Field("currentRankText", &TopUI::currentRankText);
    schema.Field("avatarName", &TopUI::avatarName);
    schema.Field("xpBarFill", &TopUI::xpBarFill);
    schema.Field("avatarImage", &TopUI::avatarImage);
    schema.Field("coinAnim", &TopUI::coinAnim);
    schema.Field("xpBarStartPoint", &TopUI::xpBarStartPoint);
    schema.Field("xpBarEndPoint", &TopUI::xpBarEndPoint);
    schema.Field("xpBarPS", &TopUI::xpBarPS);
}

void TopUI::OnEnabled() {
    UI_GameOver::OnStartCountingXP().Subscribe(this, &TopUI::StartCountingXP);
    CurrncyParticleCounter::OnCoinFlyToUI().Subscribe(this, &TopUI::OnScaleCoinCounter);

    // The copies are taken before Refresh, so it finds no gap and the counters open on the saved
    // values instead of rolling up from zero.
    currentCurrency = PlayerData::Currency();
    currentFollowers = PlayerData::FollowerCount();
    currentLikes = PlayerData::LikesCount();
    currentXP = PlayerData::PlayerExperince();
    xpBarFill->SetFillAmount(BarShare(currentXP));
    avatarName->SetText(MeshAssets::Instance().avatarNames.at(PlayerData::SelectedAvatarIdx()));
    Refresh();
    percentage->SetText(PercentText(std::floor(100 * xpBarFill->FillAmount())));
}

void TopUI::OnDisabled() {
    UI_GameOver::OnStartCountingXP().Unsubscribe(this);
    CurrncyParticleCounter::OnCoinFlyToUI().Unsubscribe(this);
}

void TopUI::OnFrame() {
    Refresh();
    percentage->SetText(PercentText(std::ceil(100 * xpBarFill->FillAmount())));
}

void TopUI::Refresh() {
    currentCurrency = UpdateCount(currentCurrency, PlayerData::Currency(), *currency, "<sprite=0>");
    currentFollowers = UpdateCount(currentFollowers, PlayerData::FollowerCount(), *followers, "<sprite=0>");
    currentLikes = UpdateCount(currentLikes, PlayerData::LikesCount(), *likes, "<sprite=1> ");
    avatarImage->SetSprite(PlayerData::avatarIconSprite());
    currentRankText->SetText(MeshAssets::Instance().GetPlayerRank().rankTitle);
}

int TopUI::UpdateCount(int oldVal, int targetVal, engine::Label& textElement, std::string_view spriteCode) {
    int value = oldVal;
    // The step is the gap divided by 30, rounded up: a gap of 100 adds 4, a gap of 31 adds 2, and
    // 30 or less adds 1. It cannot overshoot, and it does not stall on a small gap.
    if (oldVal < targetVal) value += 1 + (targetVal - oldVal - 1) / kRollDivisor;
    if (oldVal > targetVal) --value;
    textElement.SetText(fmt::format("{}{}", spriteCode, value));
    return value;
}

void TopUI::OnScaleCoinCounter() {
    // Coins can land faster than the bounce plays, so one that lands before 0.8 of it leaves the
    // animation running. The count still rises for that coin. If it passes the saved currency,
    // UpdateCount brings it back by one in each frame.
    if (coinAnim->NormalizedTime() >= kBounceRestartTime) coinAnim->Play("CurrencyScaleUp");
    ++currentCurrency;
}

int TopUI::playerEXP() {
    const engine::Ref<UI_GameOver> levelEnd = CanvasController::Instance()->GetPopup<UI_GameOver>();
    const bool isGainPending = levelEnd && levelEnd->IsActiveAndEnabled();
    // With 120 XP saved and a gain of 30, this gives 150 while the level end popup is active, and
    // 120 otherwise.
    return PlayerData::PlayerExperince() +
           (isGainPending ? GameManager::CurrentLevel()->clientRequestInfo.experienceGain : 0);
}

void TopUI::StartCountingXP() {
    // Two sweeps running together would both set the fill and move the particles, so the earlier
    // one is stopped first.
    filling.Stop();
    filling = StartRoutine(FillXPBar(kBarFillTime));
}

engine::Routine TopUI::FillXPBar(float dur) {
    // Read once, so a change in the saved XP or the popup during the sweep does not move its goal.
    const int target = playerEXP();
    const std::function<void(float)> show = [this](float share) {
        xpBarFill->SetFillAmount(share);
        xpBarPS->transform().SetPosition(engine::LerpUnclamped(xpBarStartPoint->transform().Position(),
                                                               xpBarEndPoint->transform().Position(), share));
    };

    xpBarPS->Play();
    xpBarPS->isEmitting = true;
    co_await Sweep(BarShare(currentXP), BarShare(target), dur, show);
    xpBarPS->isEmitting = false;
    // Set only after the sweep has ended. A sweep stopped halfway leaves the old value, and the
    // next one starts again from there.
    currentXP = target;
}

}  // namespace game
