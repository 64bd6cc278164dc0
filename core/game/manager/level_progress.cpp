/*
 * Moves the saved counters on after a level has been finished. CountCompleted picks them by level
 * type, and SelectNextLevel then advances the place in the funnel; the two work on separate
 * values, and NextLevel calls both for levels that unlock no ingredient. All state lives in
 * PlayerData, so each step is a read followed by a write.
 */
#include "core/game/manager/level_progress.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "level/level.h"

namespace game::level_progress {
namespace {

void CountRegular() {
    PlayerData::SetRegularLevelIdx(PlayerData::RegularLevelIdx() + 1);
    PlayerData::SetRegularLevelsCompleted(PlayerData::RegularLevelsCompleted() + 1);
}

}  // namespace

void CountCompleted(const Level& level) {
    switch (level.levelType) {
        case LevelType::Sponsor:
            PlayerData::SetVipLevelIdx(PlayerData::VipLevelIdx() + 1);
            PlayerData::SetVipLevelCompleted(PlayerData::VipLevelCompleted() + 1);
            break;
        case LevelType::Bonus:
            PlayerData::SetBonusLevelIdx(PlayerData::BonusLevelIdx() + 1);
            PlayerData::SetBonusLevelsCompleted(PlayerData::BonusLevelsCompleted() + 1);
            break;
        case LevelType::MakeOver:
            PlayerData::SetMakeOverLevelIdx(PlayerData::MakeOverLevelIdx() + 1);
            PlayerData::SetMakeOverLevelCompleted(PlayerData::MakeOverLevelCompleted() + 1);
            break;
        case LevelType::PeelingMask:
            // The mask's own counters grow in any case. The regular ones follow only when the
            // funnel does not treat this mask as a rewarded extra.
            PlayerData::SetPeelingMaskLevelIdx(PlayerData::PeelingMaskLevelIdx() + 1);
            PlayerData::SetPeelingMaskLevelCompleted(PlayerData::PeelingMaskLevelCompleted() + 1);
            if (!LevelAssets::CurrentFunnel().IsPeelMaskRewarded(level.isRevengeLevel)) CountRegular();
            break;
        case LevelType::ApplyMakeUp:
            if (!LevelAssets::CurrentFunnel().ApplyMakeUPRVLevel) CountRegular();
            break;
        case LevelType::Regular:
        case LevelType::Shopping:
        case LevelType::CustomerService: CountRegular(); break;
    }
}

// With 10 levels, a selected index of 8 becomes 9, and 9 becomes 0, since 10 is not below the
// amount.
void SelectNextLevel() {
    const int next = PlayerData::SelectedLevelIdx() + 1;
    PlayerData::SetSelectedLevelIdx(next < LevelAssets::GetAmountOfLevels() ? next : 0);
    PlayerData::SetTotalLevelIdx(PlayerData::TotalLevelIdx() + 1);
}

}  // namespace game::level_progress
