#pragma once

#include "art/toolkit/mesh/mesh.h"
#include "art/toolkit/mesh/solids.h"

namespace art {

/// The surface of a solid within a box, found on a grid of `cell` units and simplified to about `triangles`.
/// Normals come from the solid itself, so they keep detail that the triangles lose. Throws when there is no surface.
Mesh Sculpt(const Solid& solid, const Vec3& low, const Vec3& high, float cell, int triangles);

}  // namespace art
