/*
 * Plays the main scene through GameManager and checks which level runs, when it starts, what the
 * counters hold and what is reported. Most tests call Boot() first, then act through the manager
 * and let frames pass, because starts, object removal and screen changes take effect over time.
 * Saved player data is what a level is chosen from, so a test that needs a certain index writes it
 * before Boot(). Levels, popups and counters are reached through static accessors, so the tests
 * look at the same state as the game does.
 */
#include "core/game/manager/game_manager.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/haptics/haptic_feedback.h"
#include "core/game/player/player_data.h"
#include "engine/assets/scenes.h"
#include "engine/device/input.h"
#include "engine/device/platform.h"
#include "engine/scene/time.h"
#include "level/level.h"
#include "sdk/local/local_sdk.h"
#include "sdk/sdk.h"
#include "tests/support/world_test.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/main/ui_main.h"

using namespace engine;
using namespace game;

namespace {

// Stands in for the analytics service and keeps each report as one text line: the name, a space
// and the data as JSON. The mission methods pass through LogEvent() as well, so lines holds all
// reports in the order they were made.
struct ReportRecorder : sdk::Analytics {
    void MissionStarted(int mission, const Data& data) override { LogEvent(fmt::format("start {}", mission), data); }
    void MissionCompleted(int mission, const Data& data) override { LogEvent(fmt::format("win {}", mission), data); }
    void MissionFailed(int mission, const Data& data) override { LogEvent(fmt::format("fail {}", mission), data); }
    void LogEvent(std::string_view name, const Data& data) override {
        lines.push_back(fmt::format("{} {}", name, data.ToJson()));
    }

    std::vector<std::string> lines;
};

struct GameManagerTest : WorldTest {
    // Marks the first playthrough as over before the scene loads, then runs for a second so that
    // the scene has settled. Saved values that decide the first level must be set before this
    // call.
    void Boot() {
        PlayerData::SetFirstPlaythrough(false);
        scenes::Load("MainScene");
        RunFor(1);
    }
    // The press is only queued; the step gives the game the frame in which it reacts.
    void PressBack() {
        Service<InputQueue>().PressBack();
        Step();
    }

    static GameManager& Manager() { return *GameManager::Existing(); }
    static Level& Running() { return *GameManager::CurrentLevel(); }
    // This differs from GameState::isPlaying(), which is already true during the pause before a
    // level starts.
    static bool HasStarted() { return Level::levelState() != LevelState::None; }
    static const std::string& NameAt(int index) { return LevelAssets::GetLevel(index)->object().Name(); }
};

}  // namespace

TEST_F(GameManagerTest, ASavedIndexOutsideTheFunnelWrapsToItsStart) {
    // 999 is past the end of the funnel. The saved index itself must be put back to 0, not merely
    // read as 0.
    PlayerData::SetSelectedLevelIdx(999);
    Boot();
    EXPECT_EQ(PlayerData::SelectedLevelIdx(), 0);
    EXPECT_EQ(Running().object().Name(), NameAt(0));
    EXPECT_EQ(PlayerData::AsyncMissions().value().missions.size(), 6U);
}

TEST_F(GameManagerTest, AFunnelThatComesIntoForceLaterHasItsLevels) {
    // Funnel 0 is written in place and has no levels, while funnel 1 refers to Funnels/Default.
    // The count is 0 until the remote value selects index 1, and from then on its levels must be
    // available.
    AddFile("LevelAssets.json", R"({"funnelDataList": [{"funnel": {}}, {"funnel": "Funnels/Default"}]})");
    EXPECT_EQ(LevelAssets::GetAmountOfLevels(), 0);
    sdk::LocalRemote().Set("abTest", "1");
    EXPECT_TRUE(LevelAssets::GetLevel(0));
}

TEST_F(GameManagerTest, ARegularLevelStartsAfterAPauseUnlessItIsReplacedMeanwhile) {
    Boot();
    Manager().StartLevel();
    EXPECT_TRUE(GameState::isPlaying());
    RunFor(0.3f);
    // Loading a level during the pause must cancel the pending start. Otherwise the replacement
    // would begin by itself within the second that follows.
    Manager().LoadLevel();
    RunFor(1);
    EXPECT_FALSE(HasStarted());

    // A new call begins a new pause, and the level is running 0.4 seconds later.
    Manager().StartLevel();
    RunFor(0.4f);
    EXPECT_TRUE(HasStarted());
}

TEST_F(GameManagerTest, NextMovesTheCountersOfTheLevelsType) {
    Boot();
    const auto counters = [] {
        return std::vector{PlayerData::RegularLevelsCompleted(), PlayerData::VipLevelCompleted(),
                           PlayerData::BonusLevelsCompleted(), PlayerData::MakeOverLevelCompleted(),
                           PlayerData::PeelingMaskLevelCompleted()};
    };
    // The totals run on from case to case, in the order regular, VIP, bonus, makeover, peeling
    // mask. A Sponsor level moves the VIP counter. A rewarded PeelingMask moves only its own,
    // going from 0 to 1, while an unrewarded one also moves the regular counter from 1 to 2.
    // ApplyMakeUp moves the regular counter or, when rewarded, none.
    const struct {
        LevelType type;
        bool isRewarded;
        std::vector<int> totals;
    } cases[] = {
        {LevelType::Regular, false, {1, 0, 0, 0, 0}},    {LevelType::Sponsor, false, {1, 1, 0, 0, 0}},
        {LevelType::Bonus, false, {1, 1, 1, 0, 0}},      {LevelType::MakeOver, false, {1, 1, 1, 1, 0}},
        {LevelType::PeelingMask, true, {1, 1, 1, 1, 1}}, {LevelType::PeelingMask, false, {2, 1, 1, 1, 2}},
        {LevelType::ApplyMakeUp, true, {2, 1, 1, 1, 2}}, {LevelType::ApplyMakeUp, false, {3, 1, 1, 1, 2}},
        {LevelType::Shopping, false, {4, 1, 1, 1, 2}},
    };
    for (const auto& [type, isRewarded, totals] : cases) {
        // Both flags are set before NextLevel() because they decide how the finished level is
        // counted. The type is written to the level that the previous turn loaded.
        LevelAssets::CurrentFunnel().peelMaskIsRV = LevelAssets::CurrentFunnel().ApplyMakeUPRVLevel = isRewarded;
        Running().levelType = type;
        Manager().NextLevel();
        EXPECT_EQ(counters(), totals) << EnumName(type);
    }
}

TEST_F(GameManagerTest, AfterTheLastLevelComesTheFirst) {
    PlayerData::SetSelectedLevelIdx(LevelAssets::GetAmountOfLevels() - 1);
    Boot();
    // The Ref is kept to watch the old level go: it must be hidden as soon as NextLevel() returns,
    // and after one more step the Ref reads as empty.
    const Ref<Level> last = GameManager::CurrentLevel();
    last->clientRequestInfo.experienceGain = 3;
    Manager().NextLevel();
    EXPECT_FALSE(last->object().IsActiveInTree()) << "drawn beside its successor";
    Step();
    EXPECT_FALSE(last);
    EXPECT_EQ(Running().object().Name(), NameAt(0));
    // The total keeps growing, from 0 to 1, while the place in the funnel returns to the first
    // level. The level's 3 points go to the player.
    EXPECT_EQ(PlayerData::TotalLevelIdx(), 1);
    EXPECT_EQ(PlayerData::PlayerExperince(), 3);
}

TEST_F(GameManagerTest, AnUnlockLevelIsRetriedAsItselfAndLeavesThePlaceInTheFunnel) {
    Boot();
    // The override makes LoadLevel() take level 1 although the saved place is still 0.
    GameController::SetOverrideLevel(LevelAssets::GetLevel(1));
    Manager().LoadLevel();
    Running().isUnlockIngredientLevel = true;
    // A retry has to bring back the same level with its unlock flag and start it by itself, here
    // within a quarter of a second.
    Manager().RetryLevel();
    RunFor(0.25f);
    EXPECT_EQ(Running().object().Name(), NameAt(1));
    EXPECT_TRUE(Running().isUnlockIngredientLevel && HasStarted());

    // Finishing an unlock level returns to the place the player had, index 0, and does not count
    // towards the total.
    Manager().NextLevel();
    EXPECT_EQ(Running().object().Name(), NameAt(0));
    EXPECT_EQ(PlayerData::TotalLevelIdx(), 0);
}

TEST_F(GameManagerTest, AnAdvertisementStopsTimeAndVibrations) {
    Boot();
    // The event carries true when the pause begins and false when it ends. Between the two the
    // time scale is 0 and an Error vibration, logged as "Vibrate 400", must not get through.
    sdk::Ads().onPauseGame.Raise(true);
    HapticFeedback::Generate(UIFeedbackType::Error);
    EXPECT_EQ(time::Scale(), 0);
    EXPECT_EQ(Logged("Vibrate 400"), 0);
    sdk::Ads().onPauseGame.Raise(false);
    EXPECT_EQ(time::Scale(), 1);
}

TEST_F(GameManagerTest, TheBackKeyClosesTheSettingsOnceAndOnlyThenQuits) {
    Boot();
    CanvasController::Instance()->Open(Popups::Settings);
    RunFor(1);
    // Pressed in every frame: closing again each time would never let the popup go.
    for (int i = 0; i < 120 && CanvasController::Instance()->IsPopUpOpen(); ++i) PressBack();
    EXPECT_FALSE(CanvasController::Instance()->IsPopUpOpen());
    // The many presses that closed the popup must not also count as a wish to quit; only a press
    // with no popup open does.
    EXPECT_FALSE(Service<Device>().wantsToQuit);
    PressBack();
    EXPECT_TRUE(Service<Device>().wantsToQuit);
}

TEST_F(GameManagerTest, ReportsCarryTheirKeysInOrder) {
    Boot();
    const auto recorder = std::make_shared<ReportRecorder>();
    Provide<sdk::Analytics>(recorder);
    // The type goes into the regular report as missionMakeUpType. The VIP report for the same
    // level leaves that key out.
    Running().makeupApplicationType = MakeupApplicationType::Lips;
    Manager().RegularLevelStarted();
    Running().levelType = LevelType::Sponsor;
    // Without this call the type is "new", as in the first report; the VIP report then carries
    // "replay".
    GameManager::SetMissionStartedType("replay");
    Manager().VipLevelStarted();
    // With ads switched off the impression reports adReady false and an empty awardName, although
    // "x2" was passed. The watched report still gives true and "x2". The item index passed as 0 is
    // reported as 1.
    sdk::LocalAds().SetMode(sdk::AdsMode::None);
    GameManager::RVImpression("here", GameManager::AwardType::coins, "x2", 1);
    GameManager::RVWatched("here", GameManager::AwardType::unlock3More, "x2", 40);
    GameManager::SalesInteraction(GameManager::SalesInteractionType::speedUp, 0);

    const std::vector<std::string> expected{
        R"(start 1 {"missionType":"regular","missionStartedType":"new","missionMakeUpType":"Lips","online":true})",
        R"(optionalMissionStarted {"missionType":"vip","missionStartedType":"replay","online":true,)"
        R"("missionID":0,"missionLevelID":1})",
        R"(rvImpression {"adReady":false,"lastMissionID":1,"awardType":"coins","awardName":"","location":"here"})",
        R"(rvWatched {"adReady":true,"lastMissionID":0,"awardType":"unlock3More","awardName":"x2",)"
        R"("location":"here","amount":40})",
        R"(salesShopInteraction {"lastMissionID":0,"itemIndex":1,"action":"speedUp"})",
    };
    // Whole lines are compared, so a changed key order fails just as a changed value does.
    EXPECT_EQ(recorder->lines, expected);
}

TEST_F(GameManagerTest, TheWayBackToTheMainScreenLeavesALevelToShowAndStart) {
    Boot();
    Manager().StartLevel();
    RunFor(1);
    Manager().GoToMainScreen();
    // The 2.5 seconds cover the interstitial and the change of screen, after which the main panel
    // is active and a level is loaded but waiting to be started.
    RunFor(2.5f);
    EXPECT_EQ(Logged("ShowInter:: GoToMainScreen: Show Interstitial - level_complete = success"), 1);
    EXPECT_TRUE(CanvasController::Instance()->GetPanel<UI_Main>()->IsActiveAndEnabled());
    ASSERT_TRUE(GameManager::CurrentLevel());
    Manager().StartLevel();
    RunFor(1);
    EXPECT_TRUE(HasStarted());
}

TEST_F(GameManagerTest, ASecondGameManagerStartsNothing) {
    Boot();
    const Ref<Level> running = GameManager::CurrentLevel();
    Spawn(R"({"components": {"GameManager": {}}})");
    Step();
    // The running level must be the very same object, not a fresh copy of it; the extra manager
    // only leaves a log line.
    EXPECT_EQ(GameManager::CurrentLevel(), running);
    EXPECT_EQ(Logged("More than 1 singleton exists: "), 1);
}
