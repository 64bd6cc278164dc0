/*
 * Installs the built program into a temporary folder, moves it, and checks the size of its
 * content. It then starts the program twice: once as installed, and once with a damaged file that
 * has to stop it.
 */
#include <filesystem>

#include "tests/support/desktop/running_game.h"

namespace fs = std::filesystem;

TEST(InstallTest, TheInstalledGameIsSmallAndRunsOnItsOwnContentWhereverItIsMoved) {
    const TemporaryFolder folder;
    Process install({"cmake", "--install", BuiltFile(""), "--strip", "--prefix", folder / "first"});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    // A path to the first folder that was fixed at installation would lead nowhere after this.
    fs::rename(folder / "first", folder / "moved");

    std::uintmax_t contentBytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "moved/share")) {
        if (entry.is_regular_file()) contentBytes += entry.file_size();
    }
    EXPECT_LT(contentBytes, 33'000'000U);  // The program adds up to 7 MB, or far more with sanitizers.

    const VirtualDisplay display;
    const auto start = [&] {
        return Process(
            {folder / "moved/games/glow-kitchen", "--data-dir", folder / "save", "--size", "180x320", "--verbose"},
            {display.Variable(), "ALSOFT_DRIVERS=null"});
    };
    {
        // The block ends this process before the second one starts on the same save folder.
        Process game = start();
        // The wait also ends when the game dies, so that the check below can print its messages.
        EXPECT_TRUE(Eventually([&] { return !folder.Read("save/preferences.json").empty() || !game.IsRunning(); }));
        EXPECT_TRUE(game.IsRunning()) << game.Errors();
    }

    // The source tree would hide the damage if the game still looked there.
    folder.Write("moved/share/glow-kitchen/baked/kitchen/room.glb.zst", "damaged");
    Process game = start();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_NE(game.Errors().find("room.glb.zst"), std::string::npos) << game.Errors();
}
