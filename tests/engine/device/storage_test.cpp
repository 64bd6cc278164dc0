/*
 * Checks that preferences outlast restarts, damaged files and failing disks, and that the
 * simulated clock keeps step with the frames. Setting a value changes memory only; the Step that
 * follows writes the file, and Restart quits and reads it again. Failures come from a limit on
 * file size or from a WriteFault, after which the tests compare the file, the reports and the
 * values of the next run.
 */
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/device/save_faults.h"
#include "engine/device/wall_clock.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class StorageTest : public WorldTest {
protected:
    // Each call makes one write of its own, which is how the tests control what the current and
    // the previous file hold.
    void SaveCoins(int coins) {
        preferences::SetInt("coins", coins);
        Step();
    }
};

TEST_F(StorageTest, AFramesChangesAreWrittenAtItsEndAndOutlastTheRun) {
    preferences::SetInt("coins", -7);
    preferences::SetFloat("volume", 0.1f);
    preferences::SetString("name", "\"口红\"\n");
    EXPECT_FALSE(files::Exists("preferences.json"));
    Step();
    EXPECT_TRUE(files::Exists("preferences.json"));

    Restart();
    EXPECT_EQ(preferences::GetInt("coins"), -7);
    // Compared exactly: the float has to survive its trip through text bit for bit.
    EXPECT_EQ(preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences::GetString("name"), "\"口红\"\n");
    // The key holds a text, so asking for an integer gives the fallback.
    EXPECT_EQ(preferences::GetInt("name", 3), 3);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
    // Empty, cut short, valid JSON that is no object, and the right shape with a text where a
    // number belongs.
    for (const char* damage :
         {"", R"({"integers":{"coi)", "[]", R"({"integers":{"coins":"x"},"floats":{},"texts":{}})"}) {
        // After three saves the file holds 2 and the one before it 1, so reading 1 can only mean
        // the previous file, neither the damaged one nor a fresh start.
        SaveCoins(0);
        SaveCoins(1);
        SaveCoins(2);
        ASSERT_TRUE(files::Write("preferences.json", damage));
        Restart();
        EXPECT_EQ(preferences::GetInt("coins"), 1) << damage;
        EXPECT_EQ(files::Read("preferences.json.damaged"), damage);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndLeavesTheOldSave) {
    SaveCoins(1);
    const std::optional<std::string> oldSave = files::Read("preferences.json");
    int reports = 0;
    files::OnFirstWriteFailure().Subscribe([&reports](const std::string&) { ++reports; });

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 8 bytes; the hard limit stays, so the old one can be restored.
    const rlimit full{8, roomy.rlim_max};
    // By default this signal ends the process when a file outgrows the limit; ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    SaveCoins(2);
    // A second failure, which must not be reported again.
    SaveCoins(3);
    // The limit holds for the whole process, so it is lifted before anything else is checked.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(files::Read("preferences.json"), oldSave);
    Restart();  // There is room again, so quitting saves.
    EXPECT_EQ(preferences::GetInt("coins"), 3);
}

// Whatever step fails, and even if quitting cannot save either, the next start has the old save or the new one, and
// the game saves again once the disk works.
TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldSaveOrTheNew) {
    using enum files::WriteStep;
    struct Case {
        files::WriteStep step;
        int error;
        int nextStartHas;
    };
    // Only when syncing the folder fails is the new file already in place, so the next start has
    // 3; a failure at an earlier step leaves 2.
    const Case cases[] = {{Create, EACCES, 2}, {Fill, ENOSPC, 2},   {Fill, EIO, 2},      {Sync, EIO, 2},
                          {KeepOld, EROFS, 2}, {Replace, EROFS, 2}, {SyncFolder, EIO, 3}};
    for (const auto& [step, error, nextStartHas] : cases) {
        const std::string name = "step " + std::to_string(static_cast<int>(step)) + ", " + std::strerror(error);
        // Two saves make the current value differ from the previous one: falling back too far
        // would show as 1.
        SaveCoins(1);
        SaveCoins(2);
        std::string reason;
        files::OnFirstWriteFailure().Subscribe([&reason](const std::string& why) { reason = why; });
        {
            const files::WriteFault fault(step, error);
            SaveCoins(3);
            EXPECT_NE(reason.find(std::strerror(error)), std::string::npos) << name;
            EXPECT_FALSE(files::Exists("preferences.json.new")) << name;
            // Happens while the fault still holds, so the save on quitting fails as well.
            Restart();
        }
        EXPECT_EQ(preferences::GetInt("coins"), nextStartHas) << name;
        EXPECT_FALSE(files::Exists("preferences.json.damaged")) << name;

        SaveCoins(4);
        Restart();
        EXPECT_EQ(preferences::GetInt("coins"), 4) << name;
    }
}

TEST_F(StorageTest, TheSimulatedClockMovesWithTheFramesAndTicksAreParsedStrictly) {
    // The clock starts at noon, and 61 seconds of frames bring it to 12:01:01.
    RunFor(61);
    EXPECT_EQ(wall_clock::Now().ToString(), "2030-01-01 12:01:01");
    EXPECT_EQ(DateTime::ParseTicks(std::to_string(wall_clock::Now().ticks)), wall_clock::Now());
    // The last one fits in 64 bits, but lies beyond the dates that ticks may stand for.
    for (const char* bad : {"", "-1", "12x", "9223372036854775807"}) EXPECT_FALSE(DateTime::ParseTicks(bad)) << bad;
}

}  // namespace
}  // namespace engine
