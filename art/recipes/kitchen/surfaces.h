#pragma once

#include "art/recipes/kitchen/layout.h"

// The repeating pictures on the set's large surfaces.
namespace art::toy {

SharedTexture WallTiles(std::string name, Hex color, Hex paler);
SharedTexture Terrazzo();
SharedTexture Gingham(std::string name, Hex color);
SharedTexture FloorBoards();

/// A level rectangle, given in x and z, whose uv is its position over `repeat`.
Mesh LevelSheet(const Rect& area, float y, float repeat);
/// The part of a rectangle of the wall, given in x and y, that the microwave does not pass through.
Mesh WallSheet(const Rect& area, float z);

/// The floor from one x to another.
Part Floor(float left, float right);

}  // namespace art::toy
