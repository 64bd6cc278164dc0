#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// Draws a ribbon through points of the world, turned towards the camera. It takes two points to show anything.
void DrawLineStrip(const Camera& camera, SceneTriangles& triangles, std::span<const Vec3> points, float width,
                   const Color& color, const DrawStyle& style = {});

}  // namespace engine
