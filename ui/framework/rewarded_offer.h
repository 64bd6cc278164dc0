#pragma once

#include <string>

#include "core/game/manager/game_manager.h"

namespace game {

/// Something to be had for watching an advertisement, with its three reports: seen, clicked and watched.
struct RewardedOffer {
    void ReportImpression() const;
    /// Shows the advertisement. `onReward` runs only if that rewards, and while `owner` exists; `onNoReward`
    /// otherwise. `beforeReport` is the part of the reward that comes before the watch is reported.
    void Take(engine::Ref<engine::Tracked> owner, engine::Action onReward, engine::Action onNoReward = {},
              engine::Action beforeReport = {}) const;

    std::string placement;
    GameManager::AwardType awardType = GameManager::AwardType::coins;
    std::string awardName = {};
    int amount = 1;
    int addToLastMissionId = 0;
    std::string adPlacement = {};  ///< Where the advertisement's differs from that of the reports.
};

}  // namespace game
