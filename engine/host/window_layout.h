#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Where the portrait picture lies in a window of any shape.
struct WindowLayout {
    IVec2 points{1};  ///< The window in the desktop's units, in which the mouse moves.
    IVec2 pixels{1};  ///< More than `points` on a dense display.

    /// The whole window while that is shaped like a phone; else the largest part in its middle that is.
    IVec2 PictureSize() const;
    /// Its bottom left corner, in pixels from the window's.
    IVec2 PictureOrigin() const { return (pixels - PictureSize()) / 2; }

    /// From points, counted from the window's top left, to the picture's pixels, counted from its bottom left.
    Vec2 ToPicture(Vec2 point) const;
    bool IsOnPicture(Vec2 point) const;
};

/// `wanted`, or less in the same proportions, so that the window with its title bar fits into `desktop`.
IVec2 FitToDesktop(IVec2 wanted, IVec2 desktop);

}  // namespace engine
