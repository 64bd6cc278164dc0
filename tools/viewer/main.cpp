// Loads a scene or a template without a display, works it, and saves or times what is drawn.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>

#include "app/game_world.h"
#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/device/screen.h"
#include "engine/host/allocator.h"
#include "engine/render/device.h"
#include "engine/render/graphics_context.h"
#include "tools/viewer/director.h"

namespace {

constexpr int kWarmUpFrames = 3;  ///< They compile and upload.

struct Options {
    std::vector<std::string> steps;
    std::pair<int, int> size{540, 960};
    std::string dataFolder;
    int timedFrames = 0;
    bool inWindow = false;
    bool verbose = false;
};

/// Whole frames: logic, drawing, anti-aliasing and presenting.
void Time(engine::World& world, engine::GraphicsContext& graphics, int frames) {
    using Clock = std::chrono::steady_clock;
    const auto frame = [&] {
        const Clock::time_point start = Clock::now();
        world.Step(true);
        graphics.Present();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // Makes sure there is a camera, so that the frames have something to draw through.
    viewer::Director::MainCamera();
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    // Needs at least one frame, which Run checks, as the median, the fastest time and the division
    // below all rely on it.
    std::vector<double> times(frames);
    const std::clock_t processorStart = std::clock();
    std::ranges::generate(times, frame);
    // An average per frame over the whole process: half a second of processor time over 100 frames
    // is 5 ms. It can differ from the frame time, since waiting does not count and work on several
    // threads adds up.
    const double processorTime = 1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / frames;
    std::ranges::sort(times);
    const engine::DrawStatistics drawn = engine::Service<engine::RenderDevice>().Statistics();
    fmt::print("{} triangles, {} draws, frame {:.1f} ms (median; fastest {:.1f}), processor time {:.1f} ms\n",
               drawn.triangles, drawn.drawCalls, times[frames / 2], times.front(), processorTime);
}

int Run(const Options& options) {
    engine::log::SetVerbose(options.verbose);
    const engine::IVec2 size(options.size.first, options.size.second);
    // Declared before the world, so that it is destroyed after it. The optional lets either
    // constructor build the context in place.
    std::optional<engine::GraphicsContext> graphics;
    options.inWindow ? graphics.emplace(engine::WindowDef{"Viewer", size}) : graphics.emplace();

    game::GameWorld world({.dataFolder = options.dataFolder});
    // A window may give a picture area of another size than was asked for, so the screen takes the
    // real one.
    engine::screen::SetSize(options.inWindow ? engine::IVec2(graphics->PictureArea().Size()) : size);
    graphics->Attach();
    viewer::Director director(world);
    for (const std::string& step : options.steps) director.Perform(step);
    if (options.timedFrames > 0) Time(world, *graphics, options.timedFrames);

    // Recorded faults do not stop the steps, but a single one makes the program exit with failure,
    // so a script can rely on the exit code.
    for (const engine::Fault& fault : engine::faults::Recorded()) {
        fmt::print(stderr, "Fault at {}: {}\n", fault.place, fault.message);
    }
    return engine::faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    engine::KeepFreedMemory();
    Options options;
    CLI::App app("Shows the game's content in pictures.", "viewer");
    app.add_option("steps", options.steps, "What to do")->required();
    // Takes a form such as 1080x1920, with each side from 1 to 4096.
    app.add_option("--size", options.size, "The screen, WxH")->delimiter('x')->check(CLI::Range(1, 4096));
    app.add_option("--data-dir", options.dataFolder, "A folder with a saved game");
    app.add_option("--time", options.timedFrames, "Afterwards, time this many drawn frames");
    app.add_flag("--window", options.inWindow, "Present the timed frames in a real window");
    app.add_flag("--verbose", options.verbose, "Show the log");
    app.footer(viewer::Director::Help());
    // Returns from main by itself on a bad command line or a call for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "viewer: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
