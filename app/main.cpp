/*
 * Turns the command line into options, then either prints the answer to --help or --version or
 * plays the game. Play opens the window, builds the world, starts it and hands both to the main
 * loop. Failures reach main as exceptions; it says them on stderr and picks the exit code, 2 for a
 * bad option and EXIT_FAILURE for the rest.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/game_world.h"
#include "app/options.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/host/allocator.h"
#include "engine/host/main_loop.h"
#include "engine/host/quiet_terminal.h"
#include "engine/host/window.h"
#include "ui/debug/debug_menu.h"

namespace {

constexpr int kExitBadOption = 2;

void Say(std::string line) {
    // An error's text may have several lines; joined, each complaint stays on one line after the
    // program's name.
    std::ranges::replace(line, '\n', ' ');
    std::fputs(fmt::format("{}: {}\n", game::kProgramName, line).c_str(), stderr);
}

/// When a device is missing, the system's drivers fill the terminal with complaints.
template <class Open>
auto Quietly(const game::Options& options, Open open) {
    std::optional<engine::QuietTerminal> quiet;
    // The object lives until the return, so the terminal is quiet only while open() runs.
    if (!options.verbose) quiet.emplace();
    return open();
}

engine::Window OpenWindow(const game::Options& options) {
    return engine::Window({
        .title = "Glow Kitchen",
        .icon = "cover/app_icon",
        .wallpaper = "interface/pattern",
        .size = options.size,
        .fullScreen = options.fullScreen,
    });
}

void Play(const game::Options& options) {
    engine::log::SetVerbose(options.verbose);
    // The window is declared before the world, so the world is destroyed first, while the window
    // still exists.
    engine::Window window = Quietly(options, [&options] { return OpenWindow(options); });
    game::GameWorld world({
        .dataFolder = options.dataFolder,
        .sdk = options.sdk,
        .seed = std::random_device()(),
        .onCannotSave = [](const std::string& reason) { Say("progress is not being saved: " + reason); },
    });
    if (options.debugMenu) game::DebugMenu::Allow();
    window.Attach();
    Quietly(options, engine::AudioDevice::OpenSpeakers);
    world.Start();
    engine::RunInWindow(world, window);
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepFreedMemory();
    try {
        const game::Options options = game::ParseOptions({argv + 1, argv + argc});
        if (options.answer.empty()) {
            Play(options);
        } else {
            std::fputs(options.answer.c_str(), stdout);
        }
        return EXIT_SUCCESS;
    } catch (const game::BadOption& error) {
        // BadOption is itself a std::exception, so this handler has to come before the general
        // one.
        Say(fmt::format("{} (see --help)", error.what()));
        return kExitBadOption;
    } catch (const std::exception& error) {
        Say(error.what());
        return EXIT_FAILURE;
    }
}
