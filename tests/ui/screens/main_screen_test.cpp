/*
 * Drives the main screen and the panels it leads to: avatar choice, level start, rank-up, unlock
 * progress, counters and settings. Most tests write player or level data first and then start the
 * game or call Reopen, to see what the panel makes of it as it opens. The coin counter is tested
 * differently, by changing the currency while the panel stays open.
 */
#include <gmock/gmock.h>

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "core/game/settings/color_styles.h"
#include "engine/gui/picture.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "level/level.h"
#include "tests/ui/screens/screen_test.h"

using namespace engine;
using namespace game;
using namespace testing;
using sdk::AdsMode;

struct MainScreenTest : ScreenTest {
    static auto Wall() { return GameManager::Instance()->bg->GetComponent<Renderer>()->SharedMaterial(); }
    static float BarFill() { return Find("Main/TopBar/Fill").GetComponent<Picture>()->FillAmount(); }

    void Reopen() {
        CanvasController::Instance()->Open(Panels::Main);
        Settle();
    }
};

TEST_F(MainScreenTest, TheFirstRunBeginsWithChoosingAnAvatar) {
    // Has to be set before the start, which decides by it whether the avatar choice comes first.
    PlayerData::SetFirstPlaythrough(true);
    StartGame();
    ASSERT_TRUE(IsShown("AvatarSelect"));

    Click("AvatarSelect/Zuri");
    EXPECT_TRUE(IsShown("Zuri/Check"));
    EXPECT_FALSE(IsShown("Rosie/Check"));
    Click("AvatarSelect/Back");
    EXPECT_TRUE(IsShown("Main"));
    EXPECT_TRUE(PlayerData::FirstPlaythrough());

    Click("Main/Avatar");
    // Accepted without choosing again: the Zuri picked before going back is still the one
    // selected.
    Click("AvatarSelect/Accept");
    EXPECT_FALSE(PlayerData::FirstPlaythrough());
    EXPECT_EQ(TextOf("Main/Avatar/Name"), "Zuri");
    EXPECT_EQ(GameManager::CurrentLevel()->currentInfluencer()->Name(), "Zuri");
}

TEST_F(MainScreenTest, TheCardShowsTheRequestAndStartsItsLevel) {
    StartGame({R"({"ingredientSetups": [
        {"ingredientType": "Honey"}, {"ingredientType": "Kiwi", "playerSelectsIngredient": true}, {"ingredientType": "Crayon"}
    ]})"});
    Reopen();
    EXPECT_EQ(TextOf("Main/Regular/Product"), "口红");
    // Three ingredients less the one the player selects leaves 2.
    EXPECT_THAT(ShownIn("Main/Regular/Ingredients"), SizeIs(2));
    EXPECT_THAT(Reports("rvImpression"), IsEmpty());

    Click("Main/PlainStart");
    EXPECT_TRUE(GameState::isPlaying());
    EXPECT_TRUE(IsShown("Ingame"));
}

TEST_F(MainScreenTest, ASponsorLevelStartsOnlyForAWatchedVideo) {
    PlayerData::SetVipLevelIdx(2);
    StartGame({kSponsor, kRegular});
    EXPECT_EQ(Wall(), ColorStyles::Instance().sponsorLevelMaterial);
    EXPECT_THAT(Reports("rvImpression"), ElementsAre(HasSubstr("start_sponsorLevel")));

    sdk::LocalAds().SetMode(AdsMode::None);
    Click("Main/Sponsor/Start");
    Click("NoInternet/Confirm");
    sdk::LocalAds().SetMode(AdsMode::Decline);
    Click("Main/Sponsor/Start");
    EXPECT_FALSE(GameState::isPlaying());

    sdk::LocalAds().SetMode(AdsMode::Reward);
    Click("Main/Sponsor/Start");
    EXPECT_TRUE(IsShown("Ingame"));
    // Three presses but two reports: the press with no ad available led to the NoInternet popup
    // instead.
    EXPECT_THAT(Reports("rvClicked"), SizeIs(2));
    // The stored index 2 is reported as level 3, counted from one.
    EXPECT_THAT(Reports("rvWatched"), ElementsAre(AllOf(HasSubstr("sponsoredLevel3"), HasSubstr(R"("amount":3)"))));
}

TEST_F(MainScreenTest, NoThanksWorksOfflineAndFurtherRewardedLevelsSkipThemselves) {
    PlayerData::SetSelectedLevelIdx(1);
    PlayerData::SetTotalLevelIdx(1);
    StartGame({kRegular, kSponsor, R"({"levelType": "Bonus"})"});
    sdk::LocalAds().SetMode(AdsMode::Offline);
    Click("Main/Sponsor/NoThanks");

    EXPECT_TRUE(IsShown("Main/PlainStart"));
    EXPECT_EQ(Wall(), ColorStyles::Instance().normalBGMaterial);
    // Refusing the sponsor level at index 1 raises the total from 1 to 2. The bonus level at index
    // 2 then skips itself, making 3, and the selection wraps round from 2 to 0. The sponsor and
    // bonus indices go up by one each.
    EXPECT_EQ(PlayerData::SelectedLevelIdx(), 0);
    EXPECT_EQ(PlayerData::TotalLevelIdx(), 3);
    EXPECT_EQ(PlayerData::VipLevelIdx(), 1);
    EXPECT_EQ(PlayerData::BonusLevelIdx(), 1);
}

TEST_F(MainScreenTest, ARankCostsWhatTheOneBeforeRequiredAndTheBarFollows) {
    StartGame();
    const auto& ranks = MeshAssets::Instance().PlayerRanks();
    PlayerData::SetPlayerRankIdx(1);
    PlayerData::SetPlayerExperince(ranks[2].requiredXP + 20);
    Reopen();
    RunFor(2);
    Click(*ShownIn("RankUp/Rungs").at(2)->FindDescendant("Skip"));

    // Rank 2 is paid with what rank 1 required. With requirements of 100 and 150 for ranks 1 and
    // 2, the player would hold 170 and keep 70.
    const int left = ranks[2].requiredXP + 20 - ranks[1].requiredXP;
    EXPECT_EQ(PlayerData::PlayerRankIdx(), 2);
    EXPECT_EQ(PlayerData::PlayerExperince(), left);
    EXPECT_FLOAT_EQ(BarFill(), static_cast<float>(left) / ranks[3].requiredXP);
}

TEST_F(MainScreenTest, AtTheLastRankTheBarIsFullAndTheOtherChecksStillRun) {
    constexpr int kLastRank = 9;
    PlayerData::SetPlayerRankIdx(kLastRank);
    PlayerData::SetPlayerExperince(100000);
    sdk::LocalAds().SetMode(AdsMode::None);
    StartGame({kSponsor, kRegular});

    EXPECT_EQ(PlayerData::PlayerRankIdx(), kLastRank);
    // The sponsor level at index 0 was passed over with no ad to be had, so being at the last rank
    // did not end the checks early.
    EXPECT_EQ(PlayerData::SelectedLevelIdx(), 1);
    EXPECT_EQ(BarFill(), 1);
}

TEST_F(MainScreenTest, TheNextNewIngredientFillsUpBetweenTwoUnlocks) {
    StartGame(std::vector(8, kRegular));
    EXPECT_FALSE(IsShown("Main/Unlock"));

    // Unlocks at 3 and 7 with 5 levels played: (5 - 3) / (7 - 3) is 0.5, shown as 50%.
    LevelAssets::CurrentFunnel().levels[3].ingredientToUnlockWithLevel = "Kiwi";
    LevelAssets::CurrentFunnel().levels[7].ingredientToUnlockWithLevel = "Honey";
    PlayerData::SetTotalLevelIdx(5);
    Reopen();
    RunFor(2);
    EXPECT_EQ(TextOf("Main/Unlock"), "50%");
    EXPECT_EQ(Find("Main/Unlock/Colours").GetComponent<Picture>()->FillAmount(), 0.5f);
}

TEST_F(MainScreenTest, CountersRollQuicklyUpAndSlowlyDown) {
    PlayerData::SetCurrency(100);
    StartGame();
    PlayerData::SetCurrency(161);
    Step(2);
    // Two steps take the counter from 100 to 105 on its way up to 161, but later just from 161 to
    // 159 on its way down to 150.
    EXPECT_EQ(TextOf("Main/Coins"), "<sprite=0>105");
    RunFor(1);
    PlayerData::SetCurrency(150);
    Step(2);
    EXPECT_EQ(TextOf("Main/Coins"), "<sprite=0>159");
}

TEST_F(MainScreenTest, TheSettingsHoldTimeAndSaveTheirSwitches) {
    StartGame();
    Click("Main/SettingsButton");
    EXPECT_EQ(time::Scale(), 0);
    Click("Settings/Sound");
    Click("Settings/Vibration");
    EXPECT_FALSE(PlayerData::SoundEnabled() || PlayerData::MusicEnabled() || PlayerData::VibrateEnabled());
    Click("Settings/Sound");
    EXPECT_TRUE(PlayerData::MusicEnabled() && IsShown("Settings/Sound/On"));

    Tap(RectTransform::Of(Find("Settings/SelectAvatar")).ScreenRect().Center());
    // Waits for the first moment without Settings and no longer, so the checks catch the avatar
    // choice being there by then.
    ASSERT_TRUE(RunUntil([] { return !IsShown("Settings"); }));
    EXPECT_TRUE(IsShown("AvatarSelect")) << "as the main panel closes, not after";
    EXPECT_FALSE(IsShown("Main"));
    EXPECT_EQ(time::Scale(), 1);

    GameState::SetIsPlaying(true);
    CanvasController::Instance()->Open(Popups::Settings);
    EXPECT_FALSE(IsShown("Settings/SelectAvatar"));
    // Another popup opened after the settings sets time going again.
    CanvasController::Instance()->Open(Popups::NoInternet);
    EXPECT_EQ(time::Scale(), 1);
}
