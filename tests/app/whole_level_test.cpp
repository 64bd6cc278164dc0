// A new player's first level, with the real mouse in a real window.

#include <gmock/gmock.h>

#include <csignal>

#include "engine/base/strings.h"
#include "sdk/local/local_analytics.h"
#include "tests/support/desktop/running_game.h"

using namespace engine;

namespace {

/// The plain road, whichever variants the real funnels switch on.
constexpr std::string_view kPlainFunnel = R"({"type": "LevelFunnel", "fasterFlow": false,
    "levels": [{"obj": "@Levels/StrawberryLipstick"}, {"obj": "@Levels/VioletShimmer"}]})";

// Places are fractions of the window's width and height rather than pixels, so they would still
// fit if the size in Start changed.
const Vec2 kMainButton{0.5f, 0.135f};  // "That's me!" and "Start".
const Vec2 kIngredients[] = {{0.33f, 0.24f}, {0.67f, 0.24f}};
const Vec2 kBowl{0.5f, 0.55f};
const Vec2 kFirstContainer{0.39f, 0.12f};
const Vec2 kNext{0.5f, 0.075f};
const Vec2 kNextLevel{0.5f, 0.11f};

constexpr Color kStrawberry = Color::Hex(0xF0304E);

class WholeLevelTest : public testing::Test {
protected:
    // Must be on disk before the game runs, since the process learns of this folder only through
    // the environment that Start hands it.
    WholeLevelTest() { content.Write("Funnels/Default.json", kPlainFunnel); }

    // Each call launches the game on the same saves folder, which is how a second run can find
    // what the first one left.
    RunningGame Start() {
        return RunningGame(display, saves.Path(), {"--verbose", "--ads", "none", "--size", "270x480"},
                           {"GLOW_TRIAL_CONTENT=" + content.Path()});
    }

    /// As a person does when the game is not ready for them yet.
    [[nodiscard]] static bool Repeat(const std::function<void()>& gesture, const std::function<std::string()>& text,
                                     std::string_view until) {
        // The text is checked before each gesture, so nothing more is pressed once the goal is
        // reached. A gesture may happen several times, so it has to do no harm when repeated.
        return Eventually([&] {
            if (Contains(text(), until)) return true;
            gesture();
            return false;
        });
    }

    VirtualDisplay display;
    TemporaryFolder content;
    TemporaryFolder saves;
};

}  // namespace

TEST_F(WholeLevelTest, IsPlayedWithTheMouseAndTheNextStartGoesOnFromThere) {
    // These read the files anew on each call, because the running game goes on writing them while
    // Repeat polls.
    const auto reports = [this] { return saves.Read(sdk::LocalAnalytics::kFile); };
    const auto save = [this] { return saves.Read("preferences.json"); };
    {
        RunningGame game = Start();
        const auto log = [&game] { return game.Program().Errors(); };
        const auto click = [&game](Vec2 place) { return [&game, place] { game.Click(place); }; };
        const auto drag = [&game](std::vector<Vec2> places) {
            return [&game, places] {
                game.Press(places.front());
                for (const Vec2& place : places) game.MoveTo(place);
                game.Release();
            };
        };
        const auto tapIngredients = [&game] {
            for (const Vec2& place : kIngredients) game.Click(place);
        };
        const Vec2 across{0.2f, 0};

        ASSERT_TRUE(Repeat(click(kMainButton), reports, "missionStarted"));
        ASSERT_TRUE(Repeat(tapIngredients, log, "Mixing Stir"));
        // Sweeps from the middle of the bowl to x = 0.3 and then to x = 0.7 at the same height.
        ASSERT_TRUE(Repeat(drag({kBowl, kBowl - across, kBowl + across}), log, "MixingStir: Show Interstitial"));
        ASSERT_TRUE(game.ComesToShow([](const Image& shot) {
            return ShareOf(kStrawberry, shot, {0.3f, 0.5f, 0.4f, 0.1f}) > 0.2f;
        }));
        ASSERT_TRUE(Repeat(click(kFirstContainer), log, "Move Bowl To Container"));

        // Pouring and pressing on are one gesture, so a retry pours some more before it asks to go
        // on.
        const auto pourThenNext = [&] {
            drag({{0.3f, 0.6f}, {0.45f, 0.55f}, {0.6f, 0.5f}})();
            game.Click(kNext);
        };
        ASSERT_TRUE(Repeat(pourThenNext, log, "POSE!"));
        ASSERT_TRUE(Repeat(click(kNext), reports, "missionCompleted"));
        ASSERT_TRUE(Repeat(click(kNextLevel), save, R"("PlayerData:selectedLevelIdx":1)"));

        game.Program().Signal(SIGTERM);
        // Waiting for the exit comes first, so the log and the save checked below are final.
        ASSERT_EQ(game.Program().Wait(), 0);
        EXPECT_FALSE(Contains(log(), "Fault at"));
        EXPECT_THAT(save(), testing::ContainsRegex(R"("PlayerData:currency":[1-9])"));
    }

    // Emptied so that only a report from the second run can satisfy the search below.
    saves.Write(sdk::LocalAnalytics::kFile, "");
    RunningGame game = Start();
    EXPECT_TRUE(Repeat([&game] { game.Click(kMainButton); }, reports, R"("event":"missionStarted","mission":2)"));
}
