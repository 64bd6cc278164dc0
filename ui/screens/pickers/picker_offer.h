#pragma once

#include "level/level.h"
#include "ui/framework/rewarded_offer.h"

namespace game {

/// What a picker's reports add to the last mission's number: 1 on a regular level that unlocks no ingredient.
inline int rvAdd() {
    const Level& level = *GameManager::CurrentLevel();
    return level.levelType == LevelType::Regular && !level.isUnlockIngredientLevel;
}

/// An offer made while the running level is played.
inline RewardedOffer PickerOffer(std::string placement, GameManager::AwardType awardType, std::string awardName) {
    return {.placement = std::move(placement),
            .awardType = awardType,
            .awardName = std::move(awardName),
            .addToLastMissionId = rvAdd()};
}

}  // namespace game
