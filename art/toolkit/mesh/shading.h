#pragma once

#include "art/toolkit/mesh/material.h"
#include "art/toolkit/mesh/mesh.h"

// The game's shaders (data/Shaders/) on the processor, so that icons match what the player sees.
namespace art {

/// One point of a surface, before it is lit.
struct Fragment {
    Vertex at;    ///< Blended between the corners, with a unit normal.
    Vec3 albedo;  ///< Linear: vertex colour, tint and main texture together.
    float gloss = 0;
    float hotspot = 1;  ///< Strength of the sharp highlight.
    Vec3 shine;         ///< Added after lighting.
    float selfLit = 0;  ///< How far the albedo replaces the lit colour.
};

Fragment MakeFragment(const Vertex& at, const Material& material);
/// The colour on the screen with its opacity multiplied in. For a decal: what it multiplies the screen by.
Vec4 Shade(Fragment fragment, const Material& material, const Vec3& toEye, const Vec3& sun);

}  // namespace art
