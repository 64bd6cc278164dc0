// What analytics hears about rewarded offers and the shop. The dashboards expect these events with their quirks.

#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "sdk/sdk.h"

namespace game {
namespace {

// Offers and shop events share this key, so both can be related to the same regular level index.
constexpr const char* kLastMission = "lastMissionID";

// The caller says what adReady means for its event. addToLastMissionId shifts the mission for
// offers that belong to a neighbouring level: with a regular index of 4 and a shift of 1, 5 is
// sent.
engine::Data OfferData(bool adReady, std::string_view location, GameManager::AwardType awardType,
                       std::string_view awardName, int addToLastMissionId) {
    engine::Data data = engine::Data::Record();
    data.Set("adReady", adReady);
    data.Set(kLastMission, PlayerData::RegularLevelIdx() + addToLastMissionId);
    data.Set("awardType", engine::WriteValue(awardType));
    data.Set("awardName", std::string(awardName));
    data.Set("location", std::string(location));
    return data;
}

engine::Data ShopData() {
    engine::Data data = engine::Data::Record();
    data.Set(kLastMission, PlayerData::RegularLevelIdx());
    return data;
}

}  // namespace

// The award name is accepted but sent as an empty string, so only the click and the watched event
// tell which award was offered.
void GameManager::RVImpression(std::string_view location, AwardType awardType, std::string_view /*awardName*/,
                               int addToLastMissionId) {
    sdk::Reports().LogEvent("rvImpression",
                            OfferData(sdk::Ads().IsRewardedReady(), location, awardType, "", addToLastMissionId));
}

void GameManager::RVClicked(std::string_view location, AwardType awardType, std::string_view awardName,
                            int addToLastMissionId) {
    sdk::Reports().LogEvent(
        "rvClicked", OfferData(sdk::Ads().IsRewardedReady(), location, awardType, awardName, addToLastMissionId));
}

// Here adReady carries whether the device is online, while the impression and the click send
// whether a rewarded ad is ready. The amount exists only in this event.
void GameManager::RVWatched(std::string_view location, AwardType awardType, std::string_view awardName, int amount,
                            int addToLastMissionId) {
    engine::Data data = OfferData(sdk::Ads().IsOnline(), location, awardType, awardName, addToLastMissionId);
    data.Set("amount", amount);
    sdk::Reports().LogEvent("rvWatched", data);
}

void GameManager::SalesEntered() {
    sdk::Reports().LogEvent("salesShopEntered", ShopData());
}

// Takes an index that counts from zero and reports it from one, so the first item is sent as 1.
void GameManager::SalesInteraction(SalesInteractionType interactionType, int itemIdx) {
    engine::Data data = ShopData();
    data.Set("itemIndex", itemIdx + 1);
    data.Set("action", engine::WriteValue(interactionType));
    sdk::Reports().LogEvent("salesShopInteraction", data);
}

}  // namespace game
