/*
 * Draws a line during scene drawing by handing its points to DrawLineStrip. Draw is subscribed
 * only between OnEnabled and OnDisabled, and passes over cameras whose layers leave out its
 * object.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/describe.h"
#include "engine/render/camera.h"
#include "engine/render/line_strip.h"
#include "engine/render/material.h"

namespace engine {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Field("points", &LineRenderer::points);
    schema.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    schema.Field("width", &LineRenderer::width);
    schema.Field("color", &LineRenderer::color);
    schema.Field("material", &LineRenderer::material);
}

void LineRenderer::OnEnabled() {
    OnDrawScene().Subscribe(this, &LineRenderer::Draw);
}

void LineRenderer::OnDisabled() {
    OnDrawScene().Unsubscribe(this);
}

void LineRenderer::Draw(const Camera& camera, SceneTriangles& triangles) {
    if (!camera.layers.Contains(object().Layer())) return;
    // Works on a copy, since transforming `points` in place would move them again at the next
    // draw.
    std::vector<Vec3> inWorld = points;
    if (!useWorldSpace) {
        for (Vec3& point : inWorld) point = transform().ToWorld(point);
    }
    DrawLineStrip(camera, triangles, inWorld, width, color, {.material = material});
}

}  // namespace engine
