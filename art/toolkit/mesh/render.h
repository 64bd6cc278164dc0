#pragma once

#include "art/toolkit/mesh/light.h"
#include "art/toolkit/mesh/shading.h"

// Draws models at bake time, for icons and for judging a recipe.
namespace art {

/// Changes a fragment before it is lit, to do what only the game's own shader for it knows. Called from many threads.
using SurfaceShader = std::function<void(const Node& node, Fragment& fragment)>;

struct Shot {
    Vec3 eye{0, 12.6f, -14.2f};
    Vec3 target{0, 0.66f, 0.35f};
    float fieldOfView = 28.5f;  ///< Degrees, vertical.
    int width = 540;
    int height = 960;
    Vec3 sun = kTableSun;
    Vec4 background;  ///< sRGB and opacity. Decals darken only what is there.
    int samples = 3;  ///< Along each side of a pixel.
    SurfaceShader surface;
};

Image RenderModel(const Model& model, const Shot& shot);

struct IconShot {
    int size = 192;
    float pitch = 24;      ///< Degrees from which the camera looks down.
    float yaw = 0;         ///< Degrees that the camera goes round to the left.
    float margin = 0.05f;  ///< Of the size, on each side.
    Vec3 sun = kTableSun;
    SurfaceShader surface;
};

/// The model as large as it fits in a clear square, without its shadow decals.
Image RenderIcon(const Model& model, const IconShot& icon = {});

}  // namespace art
