/*
 * Maps mouse points to picture pixels, flipping y on the way, and shrinks a wanted window size to
 * fit a desktop.
 */
#include "engine/host/window_layout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr IVec2 kRoomForTheFrame{16, 64};

/// The middle of the point, in pixels from the bottom left.
Vec2 ToPixels(const WindowLayout& layout, Vec2 point) {
    const Vec2 fromTop = (point + 0.5f) * Vec2(layout.pixels) / Vec2(layout.points);
    return {fromTop.x, static_cast<float>(layout.pixels.y) - fromTop.y};
}

}  // namespace

bool WindowLayout::IsOnPicture(Vec2 point) const {
    return picture.Contains(ToPixels(*this, point));
}

Vec2 WindowLayout::ToScreen(Vec2 point) const {
    // The upper limit stays half a pixel inside, because a rectangle does not contain its far
    // edges: 540 wide stops at 539.5.
    return glm::clamp(ToPixels(*this, point) - picture.Min(), Vec2(0), picture.Size() - 0.5f);
}

IVec2 FitToDesktop(IVec2 wanted, IVec2 desktop) {
    const Vec2 room = Vec2(desktop - kRoomForTheFrame) / Vec2(wanted);
    // For 540 by 960 on a desktop of 1366 by 768 the factor is 704 / 960, giving 396 by 704. The
    // 0.01 keeps a product just under 396 from being cut to 395.
    return glm::max(IVec2(Vec2(wanted) * std::min({room.x, room.y, 1.0f}) + 0.01f), 1);
}

}  // namespace engine
