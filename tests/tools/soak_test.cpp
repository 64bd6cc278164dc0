// Too long for every change: scripts/soak runs them.

#include "tests/support/playtest_run.h"
#include "tests/support/world_test.h"

using engine::Data;
using std::to_string;

namespace {

constexpr int kFunnels = 6;
constexpr int kModes = std::size(kAdsModes);

class SoakTest : public WorldTest, public testing::WithParamInterface<int> {};
using SoakLaps = SoakTest;
using SoakMonkey = SoakTest;
using SoakKills = SoakTest;
using SoakGrowth = WorldTest;

}  // namespace

TEST_P(SoakLaps, ALapAndMoreFromANewSave) {
    const int funnel = GetParam() / kModes;
    Playtest({"--funnel", to_string(funnel), "--ads", kAdsModes[GetParam() % kModes], "--levels",
              to_string(LapLength(funnel) + 4)});
}
INSTANTIATE_TEST_SUITE_P(Soak, SoakLaps, testing::Range(0, kFunnels* kModes));

TEST_P(SoakMonkey, TwentyLevels) {
    const int seed = GetParam();
    const int funnel = seed % kFunnels;
    Playtest({"--funnel", to_string(funnel), "--ads", kAdsModes[seed / kFunnels % kModes], "--from",
              to_string(seed * 7 % LapLength(funnel)), "--levels", "20", "--monkey", "600", "--seed", to_string(seed)});
}
INSTANTIATE_TEST_SUITE_P(Soak, SoakMonkey, testing::Range(0, 50));

TEST_P(SoakKills, TwentyFiveKills) {
    KillAndContinue(25, GetParam() * 100);
}
INSTANTIATE_TEST_SUITE_P(Soak, SoakKills, testing::Range(0, 8));

// The first lap loads the content. After that, each lap may hold no more than the one before, but for the player's
// different choices: the products she made are kept, and listed. Only what the game's own run decides is weighed: the
// objects, materials, textures, meshes and subscriptions alive, and the memory the main thread holds through `new`, all
// of which are the same in every run. The heap as a whole is printed but not weighed: the drivers' threads run ahead or
// fall behind with the machine's load, and move it by 10 MB or more at the same point of the same run.
TEST_F(SoakGrowth, NothingGrowsFromLapToLap) {
    constexpr double kLeeway = 1.05;
    const int lap = LapLength(0);
    const int laps = std::max(3, 100 / lap + 1);
    const std::vector<Data> levels = Playtest({"--levels", to_string(laps * lap), "--census"});
    ASSERT_GE(std::ssize(levels), laps * lap);

    for (const Data& count : levels[0]["census"].AsRecord()) {
        const auto mostInLap = [&](int number) {
            double most = 0;
            for (int i = 0; i < lap; ++i)
                most = std::max(most, levels[number * lap + i]["census"][count.Key()].AsDouble());
            return most;
        };
        if (count.Key() != "heapMb") {
            EXPECT_LE(mostInLap(laps - 1), mostInLap(1) * kLeeway) << count.Key();
        }
        std::cout << count.Key() << ": " << mostInLap(1) << " in the second lap, " << mostInLap(laps - 1)
                  << " in the last\n";
    }
}
