/*
 * Runs the playtest program as a separate process and checks what it prints, how it exits and what
 * it saves. Playtest waits for a run to end by itself, while KillAndContinue kills several in turn
 * on one save folder and compares the saved level count with the levels that each run reported.
 * Both read the output through LevelLines.
 */
#include "tests/support/playtest_run.h"

#include <gmock/gmock.h>

#include <csignal>

#include "core/game/catalogue/level_assets.h"
#include "engine/base/random.h"
#include "sdk/local/local_sdk.h"

using engine::Data;

namespace {

/// From the first save that there is: a kill between the two renames leaves only the previous one.
int SavedLevelCount(const TemporaryFolder& saves) {
    for (const char* name : {"preferences.json", "preferences.previous.json"}) {
        // Read gives the same empty string for a missing and for an empty file, and either sends
        // the search on to the previous save.
        if (saves.Read(name).empty()) continue;
        const Data save = Data::Parse(saves.Read(name), name);
        const Data& total = save["integers"]["PlayerData:totalLevelIdx"];
        return total.IsNull() ? 0 : total.AsInt();
    }
    return 0;
}

}  // namespace

Process StartPlaytest(Process::Words options, Process::Words environment) {
    options.insert(options.begin(), BuiltFile("playtest"));
    environment.push_back("LP_NUM_THREADS=2");  // Many run side by side.
    return Process(options, environment);
}

std::vector<Data> LevelLines(const Process& playtest) {
    std::vector<Data> levels;
    std::istringstream lines(playtest.Output());
    // Reaching the end of the text while reading means that the line had no line break. It is
    // dropped, since a killed run may have been stopped in the middle of writing it and half a
    // line would not parse.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (line.starts_with(R"({"index")")) levels.push_back(Data::Parse(line, "playtest"));
    }
    return levels;
}

std::vector<Data> Playtest(const Process::Words& options) {
    Process playtest = StartPlaytest(options);
    EXPECT_EQ(playtest.Wait(kLongestPlaytest), 0) << testing::PrintToString(options) << '\n'
                                                  << playtest.Output() << playtest.Errors();
    return LevelLines(playtest);
}

int LapLength(int funnel) {
    // The funnel has to be set before the levels are counted, and it stays set after the return.
    sdk::LocalRemote().Set("abTest", std::to_string(funnel));
    return game::LevelAssets::GetAmountOfLevels();
}

void KillAndContinue(int kills, int seed) {
    constexpr int kLongestLifeMs = 2500;
    const TemporaryFolder saves;
    engine::Random random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        const int before = SavedLevelCount(saves);
        Process playtest =
            StartPlaytest({"--data-dir", saves.Path(), "--levels", "1000", "--seed", std::to_string(seed + kill)});
        // A life of 0 ms is possible, so a run may die before it has saved or printed anything;
        // the counts then have to stay as they were.
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Integer(0, kLongestLifeMs)));
        playtest.Signal(SIGKILL);
        // 128 + 9 = 137 shows that the signal ended the run, not a crash or a normal exit before
        // it.
        ASSERT_EQ(playtest.Wait(), 128 + SIGKILL) << playtest.Errors();

        const int reported = before + static_cast<int>(LevelLines(playtest).size());
        // A level is saved before its line is out, so a kill between the two leaves one more saved
        // than reported. With 12 before and 3 lines, 15 and 16 pass; 14 would be lost progress.
        ASSERT_THAT(SavedLevelCount(saves), testing::AnyOf(reported, reported + 1));
    }
    // After the last kill the same folder must still carry a whole run, which exits with 0 and
    // finishes at least one level.
    EXPECT_FALSE(Playtest({"--data-dir", saves.Path()}).empty());
    EXPECT_EQ(saves.Read("preferences.json.damaged"), "");
}
