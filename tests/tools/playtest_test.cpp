// The real game, played through by build/playtest.

#include "tests/support/playtest_run.h"
#include "tests/support/world_test.h"

using engine::Data;
using std::to_string;

namespace {

constexpr int kFunnelsPlayed = 2;  ///< They differ the most; scripts/soak plays all.
constexpr int kLegsOfALap = 4;

struct Leg {
    int funnel;
    std::string ads;
    int number;
};

/// A lap of a funnel, in legs that can be played side by side.
class LapTest : public WorldTest, public testing::WithParamInterface<Leg> {
protected:
    std::vector<Data> PlayLeg(Process::Words options) {
        const Leg& leg = GetParam();
        const int lap = LapLength(leg.funnel);
        const int count = (lap + kLegsOfALap - 1) / kLegsOfALap;
        options.insert(options.end(), {"--funnel", to_string(leg.funnel), "--ads", leg.ads, "--from",
                                       to_string(leg.number * lap / kLegsOfALap), "--levels", to_string(count)});
        std::vector<Data> levels = Playtest(options);
        EXPECT_GE(std::ssize(levels), count);
        return levels;
    }
};

using MonkeyTest = LapTest;

auto Legs(std::initializer_list<const char*> adsModes) {
    std::vector<Leg> legs;
    for (int funnel = 0; funnel < kFunnelsPlayed; ++funnel) {
        for (const char* ads : adsModes) {
            for (int number = 0; number < kLegsOfALap; ++number) legs.push_back({funnel, ads, number});
        }
    }
    return testing::ValuesIn(legs);
}

void PrintTo(const Leg& leg, std::ostream* out) {
    *out << "funnel" << leg.funnel << "_" << leg.ads << "_leg" << leg.number;
}

}  // namespace

TEST_P(LapTest, GetsThrough) {
    for (const Data& level : PlayLeg({})) {
        if (GetParam().ads != "reward") continue;
        EXPECT_EQ(level["result"].AsText(), "won") << level.ToJson();
    }
}
INSTANTIATE_TEST_SUITE_P(Playtest, LapTest, Legs({"reward", "decline", "none", "offline"}));

TEST_P(MonkeyTest, CannotBreakIt) {
    PlayLeg({"--monkey", "600", "--seed", to_string(GetParam().number + 1)});
}
INSTANTIATE_TEST_SUITE_P(Playtest, MonkeyTest, Legs({"reward"}));

TEST(PlaytestTest, TheSameSeedGivesTheSameGameWhetherPicturesAreTakenOrNot) {
    const TemporaryFolder shots;
    const Process::Words options{"--levels", "2", "--monkey", "300", "--seed", "5", "--size", "180x320"};
    Process::Words withShots = options;
    withShots.insert(withShots.end(), {"--shots", shots.Path()});
    EXPECT_EQ(Data::List(Playtest(options)).ToJson(), Data::List(Playtest(withShots)).ToJson());
}

TEST(PlaytestTest, ItStallsWhereAPersonWouldAndSaysSo) {
    const TemporaryFolder content;
    content.Write("UI/NextButton.json",
                  R"({"components": {"NextBtnController": {"nextBtn": "Button", "blocker": "Blocker"}},
        "children": {"Blocker": {}, "Button": {"extends": "UI/Kit/NextButton",
                                               "components": {"RectTransform": {"position": [9000, 0]}}}}})");
    Process playtest =
        StartPlaytest({"--shots", content / "shots", "--size", "180x320"}, {"GLOW_TRIAL_CONTENT=" + content.Path()});
    EXPECT_EQ(playtest.Wait(kLongestPlaytest), 1);
    EXPECT_NE(playtest.Errors().find("stalled at Ingame-Container"), std::string::npos) << playtest.Errors();
    EXPECT_FALSE(content.Read("shots/playtest-stall.png").empty());
}

TEST(PlaytestTest, AKillAtAnyMomentLeavesTheOldOrTheNewProgress) {
    KillAndContinue(6, 1);
}

TEST(PlaytestTest, ItPassesThroughEveryScreenBetweenTheLevels) {
    Process playtest = StartPlaytest({"--levels", "20"});
    ASSERT_EQ(playtest.Wait(kLongestPlaytest), 0) << playtest.Errors();
    for (const std::string seen : {"special", "ProgressMap", "UnlockIngredient", "LuckMinigame", "UnlockedIngredients",
                                   "Missions", "LevelSelect", "RateUs"}) {
        EXPECT_NE(playtest.Output().find('"' + seen + '"'), std::string::npos) << seen;
    }
}
