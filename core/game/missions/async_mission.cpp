/*
 * Fills the shop with sales and tracks the wait for each. The static methods work on the record
 * stored in PlayerData, while StartProduction and ReduceTime change only the object they are
 * called on, so the caller has to store the record afterwards.
 */
#include "core/game/missions/async_mission.h"

#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "engine/data/schema.h"

namespace game {
namespace {

constexpr float kSecondsPerMinute = 60;

AsyncMissions Stored() {
    return PlayerData::AsyncMissions().value_or(AsyncMissions());
}

}  // namespace

void AsyncMission::Describe(engine::Schema<AsyncMission>& schema) {
    schema.Field("missionId", &AsyncMission::missionId);
    schema.Field("isActive", &AsyncMission::isActive);
    schema.Field("countdown", &AsyncMission::countdown);
}

void AsyncMissions::Describe(engine::Schema<AsyncMissions>& schema) {
    schema.Field("missions", &AsyncMissions::missions);
}

// With four missions stored, the loop runs twice to reach six; a longer list is left as it is.
void AsyncMission::RefillMissions() {
    const std::optional<AsyncMissions> stored = PlayerData::AsyncMissions();
    if (!stored || stored->missions.empty()) PlayerData::SetAsyncMissions({});

    AsyncMissions record = Stored();
    while (record.missions.size() < kMissionCount) {
        record.missions.push_back(GetMission());
        PlayerData::SetAsyncMissions(record);  // The next choice must know of this one.
    }
}

AsyncMission AsyncMission::GetMission() {
    return AsyncMission(MeshAssets::GetSale(ListExtension::Map(Stored().missions, &AsyncMission::missionId)).saleId);
}

// Before the first visit to the shop, a sale that the player can afford is enough; afterwards only
// a finished wait counts.
bool AsyncMission::HasUncollectedMission() {
    return std::ranges::any_of(Stored().missions, [](const AsyncMission& mission) {
        return mission.IsDone() || (!PlayerData::HasEnteredShop() && PlayerData::Currency() >= mission.sale().price);
    });
}

const SalesData& AsyncMission::sale() const {
    return MeshAssets::GetSale(missionId);
}

void AsyncMission::StartProduction() {
    countdown.SetCountdown(sale().waitMinutes * kSecondsPerMinute);
    isActive = true;
}

// The end may move into the past, which makes an active mission done at once. Three minutes become
// -180 seconds.
void AsyncMission::ReduceTime(int minutes) {
    countdown.ChangeTime(-minutes * kSecondsPerMinute);
}

}  // namespace game
