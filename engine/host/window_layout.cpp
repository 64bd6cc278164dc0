#include "engine/host/window_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Width over height.
constexpr float kWidestPicture = 9.0f / 16;
constexpr float kNarrowestPicture = 9.0f / 21;

/// In pixels. A window that misses the proportions only by rounding gets no bars.
constexpr float kThinnestBars = 2;

constexpr IVec2 kRoomForTheFrame{16, 64};

int Limit(int length, float limit) {
    return static_cast<float>(length) < limit + kThinnestBars ? length : std::max<int>(std::lround(limit), 1);
}

}  // namespace

IVec2 WindowLayout::PictureSize() const {
    const Vec2 size = pixels;
    return {Limit(pixels.x, size.y * kWidestPicture), Limit(pixels.y, size.x / kNarrowestPicture)};
}

Vec2 WindowLayout::ToPicture(Vec2 point) const {
    const Vec2 fromTop = point * Vec2(pixels) / Vec2(points);
    return Vec2(fromTop.x, static_cast<float>(pixels.y) - fromTop.y) - Vec2(PictureOrigin());
}

bool WindowLayout::IsOnPicture(Vec2 point) const {
    const Vec2 position = ToPicture(point);
    return position == glm::clamp(position, Vec2(0), Vec2(PictureSize()));
}

IVec2 FitToDesktop(IVec2 wanted, IVec2 desktop) {
    const Vec2 room = Vec2(desktop - kRoomForTheFrame) / Vec2(wanted);
    return glm::max(IVec2(glm::round(Vec2(wanted) * std::min({room.x, room.y, 1.0f}))), 1);
}

}  // namespace engine
