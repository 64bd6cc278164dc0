/*
 * Runs the built game on a virtual display, acts on it through xdotool and judges it by
 * screenshots and its error output. The window is searched for when first needed, and its id is
 * kept from then on. Its geometry is asked for each time a place or a screenshot needs it, so it
 * may move or change size in between. The checks repeat until they hold or patience runs out.
 */
#include "tests/support/desktop/running_game.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/base/strings.h"
#include "tests/support/desktop/eventually.h"

using namespace engine;

namespace {

constexpr float kColorTolerance = 0.12f;
// Gives 2304 samples whatever the area's size, so details finer than the grid can be missed.
constexpr int kSamplesAcross = 48;

/// The program is built beside the tests.
Process::Words Joined(Process::Words first, const Process::Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// The bare names remove variables that could draw the game to another display or video driver. The
// caller's environment comes last and so wins, which is how a test can replace
// ALSOFT_DRIVERS=none.
RunningGame::RunningGame(const VirtualDisplay& display, const std::string& dataFolder, const Process::Words& options,
                         const Process::Words& environment)
    : display(display),
      program(Joined({BuiltFile("glow-kitchen"), "--data-dir", dataFolder}, options),
              Joined({display.Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=none"}, environment)) {}

const std::string& RunningGame::WindowId() {
    const bool hasAppeared = !windowId.empty() || Eventually([this] {
        const std::string found = display.Xdotool({"search", "--onlyvisible", "--name", "^Glow Kitchen$"});
        // Keeps the first line if several windows match. With no match the id stays empty and the
        // search goes on.
        windowId = found.substr(0, found.find('\n'));
        return !windowId.empty() || !program.IsRunning();
    });
    // The wait also ends when the program does, so whether it still runs is asked once more.
    if (!hasAppeared || !program.IsRunning()) throw std::runtime_error("the game has no window: " + program.Errors());
    return windowId;
}

RunningGame::Geometry RunningGame::WindowGeometry() {
    const std::string text = display.Xdotool({"getwindowgeometry", "--shell", WindowId()});
    Geometry window;
    // The window's number is skipped by %*d and not counted, which leaves four values to find.
    const int found = std::sscanf(text.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &window.corner.x,
                                  &window.corner.y, &window.size.x, &window.size.y);
    if (found != 4) throw std::runtime_error("the game's window has gone: " + program.Errors());
    return window;
}

Image RunningGame::Screenshot() {
    const Geometry window = WindowGeometry();
    return display.Screenshot(window.corner, window.size);
}

testing::AssertionResult RunningGame::ComesToShow(const Look& look) {
    Image shot;
    // Each try is stored in `shot`, so that the last one can be saved if none satisfies `look`.
    if (Eventually([&] { return look(shot = Screenshot()); })) return testing::AssertionSuccess();
    const std::string file =
        BuiltFile(testing::UnitTest::GetInstance()->current_test_info()->name() + std::string(".png"));
    shot.SavePng(file);
    return testing::AssertionFailure() << "it shows " << file << " instead\n" << program.Errors();
}

testing::AssertionResult RunningGame::ComesToSay(std::string_view text) {
    const auto hasSaid = [&] { return Contains(program.Errors(), text); };
    // The text is looked for again after the wait, because the program's end stops it too. What it
    // said just before ending still counts.
    if (Eventually([&] { return hasSaid() || !program.IsRunning(); }) && hasSaid()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it says instead:\n" << program.Errors();
}

void RunningGame::PointAt(Vec2 place, const Process::Words& then) {
    const Geometry window = WindowGeometry();
    // Places count up from the bottom, X counts down from the top. In a window of 800 by 600 at
    // (100, 50), the place (0.25, 0.75) is the point (300, 200).
    const IVec2 point = window.corner + IVec2(Vec2(place.x, 1 - place.y) * Vec2(window.size));
    display.Xdotool(Joined({"mousemove", std::to_string(point.x), std::to_string(point.y)}, then));
}

void RunningGame::Press(Vec2 place) {
    PointAt(place, {"mousedown", "1"});
}
void RunningGame::MoveTo(Vec2 place) {
    PointAt(place, {});
}
void RunningGame::Release() {
    display.Xdotool({"mouseup", "1"});
}
void RunningGame::Click(Vec2 place) {
    PointAt(place, {"mousedown", "1", "mouseup", "1"});
}
void RunningGame::PressKey(const std::string& key) {
    // Without a window manager nothing else gives the window the keyboard focus.
    display.Xdotool({"windowfocus", WindowId(), "key", key});
}

void RunningGame::Resize(IVec2 size) {
    const std::string& id = WindowId();
    display.Xdotool({"windowmove", id, "0", "0", "windowsize", id, std::to_string(size.x), std::to_string(size.y)});
}
void RunningGame::Minimise() {
    display.Xdotool({"windowunmap", WindowId()});
}
void RunningGame::Restore() {
    // Depends on the id found earlier, as a search with --onlyvisible wouldn't find an unmapped
    // window.
    display.Xdotool({"windowmap", WindowId()});
}

float ShareOf(const Color& color, const Image& shot, const Rect& area) {
    int matches = 0;
    for (int row = 0; row < kSamplesAcross; ++row) {
        for (int column = 0; column < kSamplesAcross; ++column) {
            // Samples the middle of each cell, so that none falls on the far edge: over a whole
            // shot 480 pixels wide, the columns run from pixel 5 to 475.
            const Vec2 place = area.Min() + area.Size() * (Vec2(column, row) + 0.5f) / Vec2(kSamplesAcross);
            const IVec2 pixel = place * Vec2(shot.Size());
            matches += Distance(shot.At(pixel.x, pixel.y).ToColor().ToVector(), color.ToVector()) < kColorTolerance;
        }
    }
    return static_cast<float>(matches) / (kSamplesAcross * kSamplesAcross);
}
