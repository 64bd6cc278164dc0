#pragma once

#include "engine/math/geometry.h"

namespace engine {

/// How the mouse, which moves in points counted from a window's top left, lies over the game's picture.
struct WindowLayout {
    IVec2 points{1};  ///< The window's size.
    IVec2 pixels{1};  ///< The same; more than `points` on a dense display.
    Rect picture;     ///< In the window's pixels, from its bottom left.

    bool IsOnPicture(Vec2 point) const;
    /// As a screen position. A finger cannot leave the screen, so this stops at the picture's edges.
    Vec2 ToScreen(Vec2 point) const;
};

/// `wanted`, or less in the same proportions, so that the window with its title bar fits into `desktop`.
IVec2 FitToDesktop(IVec2 wanted, IVec2 desktop);

}  // namespace engine
