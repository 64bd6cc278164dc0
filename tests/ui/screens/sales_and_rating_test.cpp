/*
 * Tests the shop's timed sales and the popup that asks for a rating, both of which depend on the
 * wall clock. SalesTest starts with the shop open and a purse that just covers the first sale,
 * then follows that sale through paying, waiting, speeding up and collecting, also across a
 * restart. RateUsTest counts how often the popup's callback runs and moves the clock on to see
 * when the player is asked again.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/device/input.h"
#include "engine/device/platform.h"
#include "engine/gui/label.h"
#include "engine/gui/raw_picture.h"
#include "engine/scene/scene.h"
#include "sdk/local/card.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/screens/rate_us/ui_rate_us.h"

using namespace engine;
using namespace game;
using sdk::AdsMode;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

// Moves the wall clock on from where it stands, so calls add up: 5 and then 60 leave it 65 minutes
// later. No frames are stepped.
static void PassMinutes(double minutes) {
    wall_clock::Simulate(wall_clock::Now() + TimeSpan::FromSeconds(minutes * 60));
}

struct SalesTest : ScreenTest {
    SalesTest() {
        PlayerData::SetTotalLevelIdx(1);
        StartGame();
        // Exactly the price, so paying for the sale must leave nothing.
        PlayerData::SetCurrency(sale().price);
        Click("Main/Shop");
    }

    // Reads the first mission as it is now. Collecting puts a new sale in its place, so a test
    // that needs the old one must copy it first.
    static const SalesData& sale() { return PlayerData::AsyncMissions()->missions.at(0).sale(); }
    static Object& First(std::string_view part) { return *ShownIn("Missions/Sales").at(0)->FindDescendant(part); }
};

TEST_F(SalesTest, ASaleIsPaidForSpedUpAndCollected) {
    const SalesData first = sale();
    Click(First("Produce"));
    EXPECT_EQ(PlayerData::Currency(), 0);

    // The declined video must not speed the sale up. The single report of a watched video belongs
    // to the second press.
    sdk::LocalAds().SetMode(AdsMode::Decline);
    Click(First("SpeedUp"));
    sdk::LocalAds().SetMode(AdsMode::Reward);
    Click(First("SpeedUp"));
    EXPECT_THAT(Reports("rvWatched"), ElementsAre(AllOf(HasSubstr("sales"), HasSubstr(first.saleId))));

    Click(First("Collect"));
    // Paying emptied the purse, so it shows the reward and nothing else.
    EXPECT_EQ(TextOf("Missions/Purse"), fmt::format("<sprite=0>${}", first.reward));
    EXPECT_NE(sale().saleId, first.saleId);
    EXPECT_THAT(ShownIn("Missions/Sales"), SizeIs(6));
}

// A card takes its stage when it is set up: one that finishes under the player's eyes is collected on reopening.
TEST_F(SalesTest, ASaleRunsOnWhileTheGameIsClosedAndIsCollectedWhenTheShopOpensAgain) {
    Click(First("Produce"));
    // Worked out while the sale is still loaded. A wait of 30 minutes gives 30 * 60 - 6 = 1794
    // seconds, which leaves six for the reopened game.
    const DateTime shortlyBeforeItsEnd = wall_clock::Now() + TimeSpan::FromSeconds(sale().waitMinutes * 60 - 6);
    Restart();
    wall_clock::Simulate(shortlyBeforeItsEnd);
    sdk::LocalAds().SetMode(AdsMode::Offline);
    StartGame();
    EXPECT_FALSE(IsShown("Shop/Notice"));

    Click("Main/Shop");
    EXPECT_FALSE(First("SpeedUp").GetComponent<Button>()->IsInteractable());
    // The last six seconds pass with the shop open: the countdown reaches zero and the notice
    // appears, but the card keeps its old stage.
    RunFor(6);
    EXPECT_TRUE(First("SpeedUp").IsActiveInTree());
    EXPECT_EQ(First("Countdown").GetComponent<Label>()->Text(), "00:00:00");
    EXPECT_TRUE(IsShown("Shop/Notice"));

    Click("Missions/Close");
    Click("Main/Shop");
    EXPECT_TRUE(First("Collect").IsActiveInTree());
    EXPECT_FALSE(First("SpeedUp").IsActiveInTree());
}

TEST_F(SalesTest, TheBackKeyClosesTheShopAndTheGalleryWhichHideTheCampaignMeanwhile) {
    const Ref<RawPicture> campaign = Find("Campaign/View").GetComponent<RawPicture>();
    // The fixture has already opened the shop, so the first turn closes the shop and opens the
    // gallery, and the second does the reverse.
    for (const char* next : {"Main/Collection", "Main/Shop"}) {
        EXPECT_FALSE(campaign->IsEnabled());
        Service<InputQueue>().PressBack();
        Settle();
        EXPECT_FALSE(CanvasController::Instance()->IsPopUpOpen());
        EXPECT_TRUE(campaign->IsEnabled() && campaign->GetTexture() && IsShown("Campaign/Border"));
        Click(next);
    }
    // The back key was used up by the open screens and never reached the point of quitting the
    // game.
    EXPECT_FALSE(Service<Device>().wantsToQuit);

    // Offline, closing the shop does not bring the campaign back.
    sdk::LocalAds().SetMode(AdsMode::Offline);
    Click("Missions/Close");
    EXPECT_FALSE(IsShown("Campaign/Border"));
}

struct RateUsTest : ScreenTest {
    RateUsTest() {
        StartGame();
        // Set after StartGame, because the current funnel is the one the game was started with.
        LevelAssets::CurrentFunnel().customRatus = true;
    }

    // Tells whether the game's own popup came up. The callback can run even when it did not, as
    // with the store's request below.
    bool Asks() {
        UI_RateUs::TryShow([this] { ++closings; });
        Settle();
        return IsShown("RateUs");
    }

    void Answer(std::string_view button) {
        Click(fmt::format("RateUs/{}", button));
        RunFor(0.5f);
    }

    int closings = 0;
};

TEST_F(RateUsTest, ItAsksAtIntervalsUntilThePlayerHasRated) {
    ASSERT_TRUE(Asks());
    // "No" leads to a further question, so the popup closes once after both answers. This does not
    // count as rating.
    for (const char* button : {"No", "Yes"}) Answer(button);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Asks());

    PassMinutes(5);
    ASSERT_TRUE(Asks());
    Answer("Yes");
    EXPECT_THAT(ShownIn("RateUs/Answers"), SizeIs(1));
    EXPECT_EQ(TextOf("RateUs/Claim"), "Claim <sprite=0>100");
    for (const char* button : {"Claim", "Yes"}) Answer(button);
    EXPECT_EQ(PlayerData::Currency(), 100);
    // One for each of the two times the popup closed; the request refused in between did not run
    // the callback.
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(FindComponent<sdk::Card>());

    PassMinutes(60);
    EXPECT_FALSE(Asks());
}

TEST_F(RateUsTest, AFunnelMayAskBrieflyOrLeaveItToTheStore) {
    LevelAssets::CurrentFunnel().shortRateusFlow = true;
    ASSERT_TRUE(Asks());
    EXPECT_EQ(TextOf("RateUs/Yes"), "Rate us");
    Answer("Close");

    PassMinutes(6);
    LevelAssets::CurrentFunnel().customRatus = false;
    EXPECT_FALSE(Asks());
    EXPECT_TRUE(FindComponent<sdk::Card>());
    // The second call comes from handing over to the store, which runs the callback without the
    // popup.
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(PlayerData::DidRateUs());
}
