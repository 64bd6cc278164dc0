/*
 * Wins levels and follows the level end screen from its photo through the reward count to the way
 * back to the main screen. Win brings a test to the point where the buttons can be pressed, and
 * the ad mode then decides what the doubling button yields. Player data carries over between wins
 * within a test, so a loop has to compare with values taken at the start of its own round.
 */
#include <gmock/gmock.h>

#include "core/game/audio/audio_source_ctrl.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/picture.h"
#include "engine/gui/raw_picture.h"
#include "tests/ui/screens/screen_test.h"

using namespace engine;
using namespace game;
using namespace testing;
using sdk::AdsMode;

struct LevelEndTest : ScreenTest {
    /// Followers, likes and coins.
    static std::array<int, 3> Earnings() {
        return {PlayerData::FollowerCount(), PlayerData::LikesCount(), PlayerData::Currency()};
    }

    static bool IsCountSounding() {
        const auto sources = SoundManager::Instance()->object().GetComponentsInChildren<AudioSource>();
        // Playing is not enough: the source must also loop and have an AudioSourceCtrl beside it,
        // so a one-shot sound still ringing out does not count.
        return std::ranges::any_of(sources, [](const engine::Ref<AudioSource>& source) {
            return source->IsPlaying() && source->object().GetComponent<AudioSourceCtrl>() && source->Loops();
        });
    }

    /// Up to the moment at which the buttons can first be pressed.
    void Win() {
        GameManager::Instance()->PlayerWon();
        // A failed assertion returns from Win alone; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return IsShown("GameOver/Win"); }));
        Settle();
        if (IsShown("PhotoFilter")) Click("PhotoFilter/NoThanks");
    }
};

TEST_F(LevelEndTest, ItShowsThePhotoCountsTheRewardsAndDoublesTheCoins) {
    PlayerData::SetSelectedLevelIdx(2);
    StartGame({kRegular, kRegular, kRegular});
    Win();
    EXPECT_TRUE(Find("GameOver/Regular/Photo").GetComponent<RawPicture>()->GetTexture());
    EXPECT_THAT(Reports("rvImpression"), Each(HasSubstr("photo_")));

    RunFor(6);
    EXPECT_THAT(Earnings(), ElementsAre(30, 12, 25));
    // Each counter ends on what was paid, neither short of it nor a step past it.
    EXPECT_EQ(TextOf("GameOver/Regular/Followers"), "<sprite=0>+30");
    EXPECT_EQ(TextOf("GameOver/Regular/Likes"), "<sprite=1>+ 12");
    EXPECT_EQ(TextOf("GameOver/Regular/Coins"), "$25");
    EXPECT_EQ(TextOf("GameOver/TopBar/Coins"), "<sprite=0>25");
    EXPECT_EQ(Logged("Vibrate 25 ms"), 13) << "one for each coin that lands";
    // The win gave 40 points, and the bar shows them as a share of what the next rank requires.
    EXPECT_FLOAT_EQ(Find("GameOver/TopBar/Fill").GetComponent<Picture>()->FillAmount(),
                    40.0f / MeshAssets::Instance().GetNextPlayerRank()->requiredXP);
    EXPECT_THAT(Reports("rvImpression"), Contains(HasSubstr("level_complete")).Times(1));

    sdk::LocalAds().SetMode(AdsMode::Decline);
    Click("GameOver/Double");
    // A declined ad pays nothing and leaves the offer standing, as the next press shows.
    EXPECT_EQ(PlayerData::Currency(), 25);
    sdk::LocalAds().SetMode(AdsMode::Reward);
    Click("GameOver/Double");
    // The second press must pay nothing more: 25 becomes 50, not 75.
    Click("GameOver/Double");
    ASSERT_TRUE(RunUntil([] { return IsShown("Main"); }));
    EXPECT_EQ(TextOf("GameOver/Regular/Coins"), "$50");
    EXPECT_THAT(Earnings(), ElementsAre(30, 12, 50));
    EXPECT_EQ(PlayerData::PlayerExperince(), 40);
    EXPECT_EQ(PlayerData::TotalLevelIdx(), 1);
}

TEST_F(LevelEndTest, WheneverThePlayerLeavesEverythingIsPaidOnceAndTheCountFallsSilent) {
    StartGame({kRegular});
    for (const bool doubles : {false, true}) {
        for (const float patience : {0.0f, 0.5f, 1.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "doubles " << doubles << " after " << patience);
            // Eight wins run on the same player data, so the amounts are checked as gains over
            // these values.
            const auto [followers, likes, coins] = Earnings();
            const int played = PlayerData::TotalLevelIdx();
            PlayerData::SetPlayerExperince(0);  // No rank-up comes between.
            Win();
            RunFor(patience);
            Click(doubles ? "GameOver/Double" : "GameOver/NoThanks");
            ASSERT_TRUE(RunUntil([] { return IsShown("Main"); }));
            // Gives a payment or a sound that comes late the time to show up in the checks below.
            RunFor(3);

            EXPECT_THAT(Earnings(), ElementsAre(followers + 20, likes + 8, coins + (doubles ? 50 : 25)));
            EXPECT_EQ(PlayerData::TotalLevelIdx(), played + 1);
            EXPECT_FALSE(IsCountSounding());
        }
    }
}

TEST_F(LevelEndTest, ThereIsNoOfferOfflineOrAfterASponsorLevel) {
    StartGame({kSponsor, kRegular});
    Win();
    RunFor(6);
    EXPECT_TRUE(IsShown("GameOver/Sponsor"));
    EXPECT_FALSE(IsShown("GameOver/Double"));
    EXPECT_EQ(Logged("SingelImpression"), 0);
    Click("GameOver/Next");

    Win();
    EXPECT_TRUE(IsShown("GameOver/Double"));
    // Going offline with the offer already on screen takes both of its buttons away, and Next is
    // pressed instead.
    sdk::LocalAds().SetMode(AdsMode::Offline);
    RunFor(0.5f);
    EXPECT_FALSE(IsShown("GameOver/Double") || IsShown("GameOver/NoThanks"));
    Click("GameOver/Next");
    // Two wins of 20, 8 and 25, with nothing doubled.
    EXPECT_THAT(Earnings(), ElementsAre(40, 16, 50));
}

TEST_F(LevelEndTest, HiddenMidSequenceItFallsSilentAndWorksTheNextTime) {
    StartGame();
    GameManager::Instance()->PlayerWon();
    // Closes the screen ten steps into its sequence; the next win must still run through to the
    // count.
    Step(10);
    CanvasController::Instance()->CloseAllPopups();

    Win();
    ASSERT_TRUE(RunUntil(IsCountSounding));
    CanvasController::Instance()->CloseAllPopups();
    RunFor(0.5f);
    EXPECT_FALSE(IsCountSounding());
}
