#pragma once

#include "engine/math/geometry.h"

/// The picture that the game fills, in pixels, with its origin at the bottom left.
namespace engine::screen {

IVec2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// For the host.
void SetSize(IVec2 size);

/// The part that no notch or rounded corner hides: all of it, in a window.
inline Rect SafeArea() {
    return Rect::FromCorners({}, Size());
}

}  // namespace engine::screen
