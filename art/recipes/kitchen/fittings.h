#pragma once

#include "art/recipes/kitchen/layout.h"

// What hangs on the wall. Each is centred on the origin, with the wall at z = 0, unless it says otherwise.
namespace art::toy {

inline constexpr float kShelfDepth = 0.9f;

/// Its top is y = 0.
Parts Shelf(float halfWidth);
/// Its sill's top is y = 0, and things stand on it as on a shelf.
Parts Window(Hex curtains);
Parts WallClock();
Parts HeartPicture(Hex frame, Hex heart);
/// A rail at y = 0 with pans under it.
Parts PanRail();
/// Little flags on a string that sags from y = 0.
Parts Bunting(float halfWidth);

/// A panelled door or drawer front whose back is at z = 0, with its knob at `knob`.
Parts CupboardDoor(const Vec2& halfSize, const Vec2& knob, Hex color);
Parts WallCupboard(int doors, Hex color);

}  // namespace art::toy
