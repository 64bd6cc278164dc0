#pragma once

#include <string>

#include "ui/framework/rewarded_offer.h"

/// The level that comes with an ingredient. It is played out of turn, for a rewarded view.
namespace game::special_level {

RewardedOffer Offer(std::string placement, std::string ingredientName);

/// Unlocks the ingredient, loads its level in place of the one that is due, and starts it a moment later.
void UnlockAndPlay(const std::string& ingredientName, engine::Ref<Level> level);
/// The same once the ingredient is unlocked.
void Play(engine::Ref<Level> level);

}  // namespace game::special_level
