/*
 * Plays the game's side against the local ads, publisher pages, campaign, remote values and
 * analytics, and checks what the game is told. Callbacks add words to one shared list, so a
 * comparison covers both the events and their order, and tests with several rounds empty it in
 * between. Cards are found by their component and worked through their named children, by tap or
 * by the back key. Since the game stops its time when told to pause, whatever a card does must go
 * on without it.
 */
#include "sdk/local/local_sdk.h"

#include <gmock/gmock.h>

#include "engine/assets/scenes.h"
#include "engine/device/files.h"
#include "engine/device/input.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "sdk/local/card.h"
#include "sdk/local/local_analytics.h"
#include "sdk/sdk.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace sdk;
using testing::ElementsAre;

namespace {

constexpr Vec2 kMiddle{270, 480};

/// Plays the game's part: it stops time while it is paused, and has a button all over the screen.
class LocalSdkTest : public WorldTest {
protected:
    // Subscribed before a test can offer anything, so the first pause is heard too. A scale of 0
    // stops whatever runs on game time.
    LocalSdkTest() {
        Ads().onPauseGame.Subscribe([this](bool isPaused) {
            time::SetScale(isPaused ? 0 : 1);
            heard.push_back(isPaused ? "pause" : "resume");
        });
        // Covers the screen so that a tap which gets through a card shows up as "click" in the
        // list.
        Spawn(R"({"extends": "UI/Kit/Canvas", "components": {"Picture": {}, "Button": {}}})")
            ->GetComponent<Button>()
            ->onClick.Subscribe([this] { heard.push_back("click"); });
    }

    // The callback may run within the call itself, as it does when a card is already open, or some
    // steps later.
    void Offer(AdsMode mode) {
        LocalAds().SetMode(mode);
        Ads().ShowRewarded("test", [this](bool rewards) { heard.push_back(rewards ? "reward" : "no reward"); });
    }

    static Ref<Card> OpenCard() { return FindComponent<Card>(); }
    // Needs an open card, since the search starts from its object.
    static Ref<Object> OnCard(std::string_view name) { return OpenCard()->object().FindDescendant(name); }
    void TapOnCard(std::string_view name) { Tap(OnCard(name)->GetComponent<RectTransform>()->ScreenRect().Center()); }

    void PressBack() {
        Service<InputQueue>().PressBack();
        // The key is only queued until a step lets the game and the card see it.
        Step();
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(LocalSdkTest, ModesThatAnswerByThemselves) {
    const struct {
        AdsMode mode;
        bool isOnline;
        std::vector<std::string> heard;
    } cases[] = {
        {AdsMode::Reward, true, {"pause", "resume", "reward"}},
        {AdsMode::Decline, true, {"pause", "resume", "no reward"}},
        {AdsMode::None, true, {"no reward"}},
        {AdsMode::Offline, false, {"no reward"}},
    };
    for (const auto& test : cases) {
        Offer(test.mode);
        Step(2);
        // Takes the list and leaves it empty, so the modes can share one fixture without seeing
        // each other's events.
        EXPECT_EQ(std::exchange(heard, {}), test.heard) << EnumName(test.mode);
        EXPECT_EQ(Ads().IsOnline(), test.isOnline);

        bool hasContinued = false;
        Ads().ShowInterstitial("test", [&hasContinued] { hasContinued = true; });
        // Checked without a step in between: the game goes on within the call. Had the
        // interstitial paused the game, the words would spoil the next mode's comparison.
        EXPECT_TRUE(hasContinued);
    }
}

TEST_F(LocalSdkTest, TheCardCountsDownOnRealTimeAndThenRewardsOnce) {
    Offer(AdsMode::Card);
    Offer(AdsMode::Card);
    // The first offer gives "pause" and stays open; the second is refused at once, without a pause
    // or a resume of its own.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pause", "no reward")) << "one view at a time";

    RunFor(0.5f);
    // The card runs for about two seconds while the game's time scale is 0: "2" after 0.5 s, "1"
    // after 1.5 s, and over by 2.1 s.
    EXPECT_EQ(OnCard("SecondsLeft")->GetComponent<Label>()->Text(), "2");
    AddFile("Scenes/Other.json", "{}");
    // The card has to outlive a change of scene and keep its count, or the player would lose the
    // reward.
    scenes::Load("Other");
    RunFor(1);
    EXPECT_EQ(OnCard("SecondsLeft")->GetComponent<Label>()->Text(), "1");
    EXPECT_THAT(heard, ElementsAre());

    RunFor(0.6f);
    PressBack();  // Too late to lose it.
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("resume", "reward"));
    EXPECT_FALSE(OpenCard());
}

TEST_F(LocalSdkTest, ClosingTheCardDeclines) {
    for (const bool byKey : {false, true}) {
        Offer(AdsMode::Card);
        // Just short of the two seconds, so closing still costs the reward.
        RunFor(1.9f);
        byKey ? PressBack() : TapOnCard("Close");
        // The key that closed the card must not reach the game as well. The ads go on claiming the
        // back key for a moment after the closing, and give it up once the card has gone.
        EXPECT_FALSE(input::BackWasPressed());
        EXPECT_TRUE(Ads().HandleBackKey());
        RunFor(1);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pause", "resume", "no reward")) << byKey;
        EXPECT_FALSE(Ads().HandleBackKey());
    }
}

TEST_F(LocalSdkTest, TheGameFeelsNoFingerUnderTheCard) {
    // This finger is down before the card opens. The game is told that it went up, though it is
    // still on the screen, and the list further down shows that this is no click.
    Press(kMiddle);
    Offer(AdsMode::Card);
    Step();
    EXPECT_TRUE(input::PointerWentUp()) << "whatever was being dragged is let go";
    Release();
    Tap({10, 10});

    Press({20, 20});
    const auto feelsAnything = [] {
        return input::PointerWentDown() || input::PointerIsHeld() || input::PointerWentUp() ||
               input::PointerPosition() != kMiddle;
    };
    EXPECT_FALSE(feelsAnything());
    // Long enough for the card to finish and go while the finger is still held, so a press that
    // began on it must stay unfelt even with nothing left on top.
    EXPECT_FALSE(RunUntil(feelsAnything, 4));
    Release();
    EXPECT_FALSE(feelsAnything()) << "the press began on the card";
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pause", "resume", "reward"));

    Tap(kMiddle);
    EXPECT_TRUE(input::PointerWentUp());
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(LocalSdkTest, EveryPageStaysOverTheGameUntilItIsClosed) {
    time::SetScale(0);  // As under the settings.
    int count = 0;
    for (const Page page : EnumValues<Page>()) {
        // Shown twice on purpose: one closing must leave no card, so the second call may not stack
        // another.
        PublisherPages().Show(page);
        PublisherPages().Show(page);
        Tap({10, 10});
        // Neither a tap beside the buttons nor time may close a page, unlike a rewarded card,
        // which would have ended by now.
        RunFor(3);
        EXPECT_NE(OnCard("Body")->GetComponent<Label>()->Text(), "") << EnumName(page);

        const char* const ways[] = {"Okay", "Close", nullptr};
        // Takes turns through the three ways to close: page 0 uses "Okay", page 1 "Close", page 2
        // the back key, and page 3 "Okay" again.
        const char* const button = ways[count++ % std::size(ways)];
        button ? TapOnCard(button) : PressBack();
        RunFor(0.5f);
        EXPECT_FALSE(OpenCard()) << EnumName(page);
    }
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(LocalSdkTest, TheCampaignShowsOnlyWhileThereIsOne) {
    Campaign().onWillShow.Subscribe([this] { heard.push_back("show"); });
    Campaign().onWillHide.Subscribe([this] { heard.push_back("hide"); });
    EXPECT_FALSE(Campaign().Hide());
    EXPECT_TRUE(Campaign().Show("mainScreen"));
    EXPECT_TRUE(Campaign().Hide());
    EXPECT_TRUE(Campaign().Show("mainScreen"));
    LocalAds().SetMode(AdsMode::Offline);
    EXPECT_FALSE(Campaign().Show("mainScreen"));
    // The last "hide" has no call to Hide behind it: going offline takes down the campaign that
    // was showing, and the refused Show adds nothing.
    EXPECT_THAT(heard, ElementsAre("show", "hide", "show", "hide"));
}

TEST_F(LocalSdkTest, RemoteValuesAreAnnouncedOnceAndFallBackWhenTheyAreNoNumbers) {
    Remote().onReady.Subscribe([this](bool) { heard.push_back("ready"); });
    // More steps than one announcement needs, so that a repeated one would be caught.
    Step(3);
    EXPECT_THAT(heard, ElementsAre("ready"));

    // The whole text must be a number that fits: "3x" isn't read as 3, and 99999999999 is beyond a
    // 32-bit int, so both give the fallback 7.
    for (const auto& [text, number] : {std::pair{"-3", -3}, {"", 7}, {"3x", 7}, {"99999999999", 7}}) {
        LocalRemote().Set("key", text);
        EXPECT_EQ(Remote().GetInt("key", 7), number) << text;
    }
}

TEST_F(LocalSdkTest, AnalyticsAreLinesOfJsonInABoundedSpace) {
    Data parameters = Data::Record();
    // The quotes and the line break must be escaped for a report to stay on one line, and the 1000
    // dots give it a known least size.
    parameters.Set("note", "\"two\"\nlines" + std::string(1000, '.'));
    // Enough to overflow both files together. Were kFileBytes 10000, last would be 30, and 31
    // reports of over 1000 bytes can't fit into 20000, so the oldest have to go.
    const int last = 3 * LocalAnalytics::kFileBytes / 1000;
    for (int mission = 0; mission <= last; ++mission) Reports().MissionStarted(mission, parameters);

    const std::string older = files::Read(LocalAnalytics::kOlderFile).value();
    const std::string newer = files::Read(LocalAnalytics::kFile).value();
    EXPECT_LE(std::max(older.size(), newer.size()), LocalAnalytics::kFileBytes);

    // Older file first, so that the missions come out in the order they were reported.
    std::istringstream lines(older + newer);
    std::vector<int> missions;
    for (std::string line; std::getline(lines, line);) {
        const Data report = Data::Parse(line, "report");
        ASSERT_EQ(report["parameters"]["note"].AsText(), parameters["note"].AsText());
        missions.push_back(report["mission"].AsInt());
    }
    EXPECT_EQ(missions.back(), last);
    // Dropping is allowed at the old end alone: if 12 is the first mission left and 30 the last,
    // there must be 19 lines.
    EXPECT_EQ(missions.back() - missions.front() + 1, std::ssize(missions)) << "none is lost in between";
}
