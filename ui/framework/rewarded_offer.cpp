/*
 * Reports an offer's impression, click and watch, and shows its advertisement between the last
 * two.
 */
#include "ui/framework/rewarded_offer.h"

#include "sdk/sdk.h"

namespace game {

void RewardedOffer::ReportImpression() const {
    GameManager::RVImpression(placement, awardType, awardName, addToLastMissionId);
}

void RewardedOffer::Take(engine::Ref<engine::Tracked> owner, engine::Action onReward, engine::Action onNoReward,
                         engine::Action beforeReport) const {
    GameManager::RVClicked(placement, awardType, awardName, addToLastMissionId);
    const std::string& shownAt = adPlacement.empty() ? placement : adPlacement;
    // The callback holds its own copy of the offer, so the original may be gone when it runs.
    sdk::Ads().ShowRewarded(shownAt, [offer = *this, owner, onReward, onNoReward, beforeReport](bool shouldReward) {
        if (!shouldReward) {
            if (owner && onNoReward) onNoReward();
            return;
        }
        if (owner && beforeReport) beforeReport();
        // Reported even if the owner is gone; only the caller's actions depend on it. `onReward`
        // must be set, as it is not tested like the other two.
        GameManager::RVWatched(offer.placement, offer.awardType, offer.awardName, offer.amount,
                               offer.addToLastMissionId);
        if (owner) onReward();
    });
}

}  // namespace game
