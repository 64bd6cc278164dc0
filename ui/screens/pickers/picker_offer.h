#pragma once

#include "level/level.h"
#include "ui/framework/rewarded_offer.h"

namespace game {

/// An offer made while the running level is played.
inline RewardedOffer PickerOffer(std::string placement, GameManager::AwardType awardType, std::string awardName) {
    const Level& level = *GameManager::CurrentLevel();
    return {.placement = std::move(placement),
            .awardType = awardType,
            .awardName = std::move(awardName),
            .addToLastMissionId = level.levelType == LevelType::Regular && !level.isUnlockIngredientLevel};
}

}  // namespace game
