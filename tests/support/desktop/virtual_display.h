#pragma once

#include "engine/render/image.h"
#include "tests/support/desktop/process.h"

/// An X server of the test's own, with a mouse and a keyboard but no window manager.
class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::IVec2 size = {1600, 1200});

    /// What puts a program on it: "DISPLAY=:7".
    const std::string& Variable() const { return variable; }

    /// Runs xdotool with these arguments to its end, and gives what it printed.
    std::string Xdotool(Process::Words arguments) const;
    /// What a part of it shows now. As everywhere in X, `corner` is the top left one, counted from the top left.
    engine::Image Screenshot(engine::IVec2 corner, engine::IVec2 size) const;

private:
    TemporaryFolder folder;
    Process server;
    std::string variable;
};
