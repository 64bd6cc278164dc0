#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/geometry.h"
#include "tests/support/desktop/virtual_display.h"

/// The real program in a real window, known only by what a player can see and do. Places run from (0, 0) at the
/// window's bottom left to (1, 1) at its top right.
class RunningGame {
public:
    using Look = std::function<bool(const engine::Image&)>;

    /// It has no sound device unless `environment` gives it one.
    RunningGame(const VirtualDisplay& display, const std::string& dataFolder, const Process::Words& options = {},
                const Process::Words& environment = {});

    Process& Program() { return program; }

    /// All of the window.
    engine::Image Screenshot();
    /// Watches until a screenshot satisfies `look`. A failure keeps the last one in a file, and says where.
    [[nodiscard]] testing::AssertionResult ComesToShow(const Look& look);
    /// The same for a text on the terminal; with --verbose, that is the log.
    [[nodiscard]] testing::AssertionResult ComesToSay(std::string_view text);

    void Press(engine::Vec2 place);
    void MoveTo(engine::Vec2 place);
    void Release();
    /// With no time between the press and the release.
    void Click(engine::Vec2 place);
    /// By its name in X, as "Escape".
    void PressKey(const std::string& key);

    /// Also moves it to the display's corner.
    void Resize(engine::IVec2 size);
    void Minimise();
    void Restore();

private:
    struct Geometry {
        engine::IVec2 corner;
        engine::IVec2 size;
    };

    /// Waits for the window to appear.
    const std::string& WindowId();
    Geometry WindowGeometry();
    /// Moves the mouse there, and goes on with the xdotool commands in `then`.
    void PointAt(engine::Vec2 place, const Process::Words& then);

    const VirtualDisplay& display;
    Process program;
    std::string windowId;
};

/// How much of `area`, given in places, has about that colour: from 0 to 1.
float ShareOf(const engine::Color& color, const engine::Image& shot, const engine::Rect& area = {0, 0, 1, 1});
