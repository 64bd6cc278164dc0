/*
 * Follows asynchronous missions from the refill, through production timed by the wall clock, to
 * the signal that something waits in the shop. Missions live in the PlayerData record and are
 * built from the sales in MeshAssets, so a test sets up the sales before it refills. Time moves
 * only as far as Wait pushes the simulated clock, which lets minutes pass at once.
 */
#include "core/game/missions/async_mission.h"

#include <set>

#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

struct AsyncMissionTest : WorldTest {
    static void OfferSales(int count) {
        // The catalogue is shared, so sales from an earlier call would otherwise add to the count.
        MeshAssets::Instance().sales.clear();
        for (int i = 0; i < count; ++i) {
            MeshAssets::Instance().sales.push_back({.saleId = std::to_string(i), .price = 50, .waitMinutes = 10});
        }
    }
    static void Wait(double seconds) { wall_clock::Simulate(wall_clock::Now() + TimeSpan::FromSeconds(seconds)); }
    static AsyncMission Stored() { return PlayerData::AsyncMissions().value().missions.at(0); }
};

TEST_F(AsyncMissionTest, TheRefillMakesSixAsDifferentAsTheCatalogueAllows) {
    for (const std::size_t saleCount : {4, 6, 9}) {
        OfferSales(saleCount);
        // Empties the record, so that each round refills from nothing.
        PlayerData::SetAsyncMissions({});
        AsyncMission::RefillMissions();
        const AsyncMissions record = PlayerData::AsyncMissions().value();
        std::set<std::string> ids;
        for (const AsyncMission& mission : record.missions) ids.insert(mission.missionId);
        EXPECT_EQ(record.missions.size(), 6U);
        // Four sales give six missions with only four different ids; nine sales give six different
        // ones.
        EXPECT_EQ(ids.size(), std::min<std::size_t>(saleCount, 6));
    }
}

TEST_F(AsyncMissionTest, ProductionFollowsTheWallClockAndCanBeShortened) {
    OfferSales(1);
    AsyncMission mission("0");
    EXPECT_FALSE(mission.IsDone());
    mission.StartProduction();
    // The record takes a copy of the mission, so the local one and the stored one are checked
    // separately from here on.
    PlayerData::SetAsyncMissions({{mission}});
    Wait(599);
    EXPECT_FALSE(AsyncMission::HasUncollectedMission());
    // Ten minutes are 600 seconds, so one is left after 599, and taking it off finishes the local
    // mission.
    mission.ReduceTime(1);
    EXPECT_TRUE(mission.IsDone());
    Wait(2);
    // At 601 seconds the clock alone has carried the stored copy past its end.
    EXPECT_TRUE(Stored().IsDone());
    EXPECT_TRUE(AsyncMission::HasUncollectedMission());
}

TEST_F(AsyncMissionTest, AMissionWhoseEndIsUnreadableCanStillBeCollected) {
    AsyncMission mission("0");
    mission.StartProduction();
    mission.countdown.endTimeTick = "soon";
    // An end that can't be parsed counts as reached, or the mission would stay in the record with
    // no way to finish.
    EXPECT_TRUE(mission.IsDone());
    // An empty countdown has no length either, so the share of time left must not be worked out as
    // 0 / 0.
    mission.countdown = {};
    EXPECT_TRUE(mission.IsDone());
    EXPECT_EQ(mission.countdown.TimeLeftNormalized(), 0) << "a fill that is not a number";
}

TEST_F(AsyncMissionTest, TheShopCallsANewcomerWhoCanAffordASale) {
    OfferSales(6);
    AsyncMission::RefillMissions();
    PlayerData::SetCurrency(49);
    EXPECT_FALSE(AsyncMission::HasUncollectedMission());
    // Each sale costs 50, so 49 is one short. No production has been started, so the call to the
    // shop comes from the money alone, and ends once the player has been inside.
    PlayerData::SetCurrency(50);
    EXPECT_TRUE(AsyncMission::HasUncollectedMission());
    PlayerData::SetHasEnteredShop(true);
    EXPECT_FALSE(AsyncMission::HasUncollectedMission());
}
