#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Cuts a polygon that runs either way round into counter-clockwise convex ones of at most `maxCorners` corners.
/// Slivers that are too thin for a solver are left out.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon, int maxCorners);

}  // namespace engine
