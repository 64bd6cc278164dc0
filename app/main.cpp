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

namespace {

constexpr int kExitBadOption = 2;

void Say(std::string line) {
    std::ranges::replace(line, '\n', ' ');
    std::fputs(fmt::format("{}: {}\n", game::kProgramName, line).c_str(), stderr);
}

/// Where there are none, the system's sound libraries fill the terminal with complaints.
void OpenSpeakers(bool verbose) {
    std::optional<engine::QuietTerminal> quiet;
    if (!verbose) quiet.emplace();
    engine::AudioDevice::OpenSpeakers();
}

void Play(const game::Options& options) {
    engine::log::SetVerbose(options.verbose);
    engine::Window window({
        .title = "Glow Kitchen",
        .icon = "cover/app_icon",
        .wallpaper = "interface/pattern",
        .size = options.size,
        .fullScreen = options.fullScreen,
    });
    game::GameWorld world({
        .dataFolder = options.dataFolder,
        .sdk = options.sdk,
        .seed = std::random_device()(),
        .onCannotSave = [](const std::string& reason) { Say("progress is not being saved: " + reason); },
    });
    window.Attach();
    OpenSpeakers(options.verbose);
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
        Say(fmt::format("{} (see --help)", error.what()));
        return kExitBadOption;
    } catch (const std::exception& error) {
        Say(error.what());
        return EXIT_FAILURE;
    }
}
