#pragma once

#include "art/toolkit/mesh/model.h"

// Baked soft light: how much of the sky and of a wide sun each point sees.
namespace art {

/// Directions towards the sun.
inline const Vec3 kTableSun = Normalize(Vec3(-0.52f, 0.74f, -0.48f));
inline const Vec3 kClientSun = Normalize(Vec3(-0.48f, 0.50f, -0.74f));

struct Lighting {
    Vec3 sun = kTableSun;
    bool onFloor = false;  ///< Dims what is near y = 0, as a table under it would.
    int detail = 256;      ///< Texels across the depth maps, which span everything that casts a shadow.
};

/// Fills Vertex::light, with everything shading everything else. Glass, decals and colliders cast no shadow.
void BakeLight(Model& model, const Lighting& lighting = {});
void BakeLight(Parts& parts, const Lighting& lighting = {});

/// A rectangle centre ± right ± up that receives a shadow, on the side from which `right` runs right.
struct Decal {
    Vec3 center;
    Vec3 right;
    Vec3 up;
    float texelsPerUnit = 16;
    float fade = 0.3f;  ///< The shadow fades out over this distance from the edges.
};

/// The soft shadow that the parts throw on a decal.
Part BakeShadow(const Parts& casters, const Decal& decal, const Lighting& lighting = {});
/// The shadow of something that stands on y = 0, on a decal cropped to where it shows.
Part BakeFloorShadow(const Parts& casters, const Lighting& lighting = {});

}  // namespace art
