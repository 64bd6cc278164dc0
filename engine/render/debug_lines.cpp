/*
 * Draws developer lines by way of the scene's triangles. While visible, each raise of OnDrawScene
 * makes a short-lived DebugLines for that camera and passes it to the OnDraw listeners, who must
 * not keep it. All shapes end in Line.
 */
#include "engine/render/debug_lines.h"

#include "engine/base/service.h"
#include "engine/render/camera.h"
#include "engine/render/line_strip.h"

namespace engine {
namespace {

constexpr float kPixelsWide = 1.5f;
constexpr int kRingSegments = 16;

struct DebugDrawing : Tracked {
    Event<DebugLines&> onDraw;
};

}  // namespace

void DebugLines::SetVisible(bool visible) {
    DebugDrawing* drawing = &Service<DebugDrawing>();
    // Unsubscribing first keeps a second SetVisible(true) from drawing everything twice.
    OnDrawScene().Unsubscribe(drawing);
    if (!visible) return;
    OnDrawScene().Subscribe(drawing, [](const Camera& camera, SceneTriangles& triangles) {
        DebugLines lines(camera, triangles);
        OnDraw().Raise(lines);
    });
}

Event<DebugLines&>& DebugLines::OnDraw() {
    return Service<DebugDrawing>().onDraw;
}

void DebugLines::Line(const Vec3& from, const Vec3& to, const Color& color) {
    const Vec3 middle = (from + to) * 0.5f;
    // Steps 1.5 pixels aside on the screen at the middle's depth and goes back to the world, so
    // the line looks equally thick near and far.
    const Vec3 beside = camera.ScreenToWorld(camera.WorldToScreen(middle) + kRight * kPixelsWide);
    const Vec3 ends[] = {from, to};
    DrawLineStrip(camera, triangles, ends, Distance(middle, beside), color);
}

void DebugLines::Rectangle(const Rect& rect, const Color& color) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    const Vec3 corners[] = {{min, 0}, {max.x, min.y, 0}, {max, 0}, {min.x, max.y, 0}};
    for (int i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4], color);
}

void DebugLines::Sphere(const Vec3& center, float radius, const Color& color) {
    const Vec3 axes[] = {kRight, kUp, kForward};
    for (int ring = 0; ring < 3; ++ring) {
        const auto point = [&](int i) {
            // Turns one axis about another in steps of 360 / 16 = 22.5 degrees; point 16 meets
            // point 0 and closes the ring.
            return center + AngleAxis(360.0f * i / kRingSegments, axes[ring]) * axes[(ring + 1) % 3] * radius;
        };
        for (int i = 0; i < kRingSegments; ++i) Line(point(i), point(i + 1), color);
    }
}

void DebugLines::Arrow(const Vec3& from, const Vec3& to, float headLength, float headDegrees, const Color& color) {
    Line(from, to, color);
    for (const float side : {-headDegrees, headDegrees}) {
        // Each stroke runs back from the tip, turned to one side, so 30 degrees opens the head by
        // 60.
        Line(to, to - LookRotation(to - from) * AngleAxis(side, kUp) * kForward * headLength, color);
    }
}

}  // namespace engine
