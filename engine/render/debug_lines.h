#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

class Camera;
class SceneTriangles;

/// Thin lines in the world that show a developer what a component is working with.
class DebugLines {
public:
    /// They start hidden.
    static void SetVisible(bool visible);
    /// Raised whenever a camera draws while they are visible. Listeners must not change the game.
    static Event<DebugLines&>& OnDraw();

    DebugLines(const Camera& camera, SceneTriangles& triangles) : camera(camera), triangles(triangles) {}

    void Line(const Vec3& from, const Vec3& to, const Color& color);
    /// In the plane z = 0.
    void Rectangle(const Rect& rect, const Color& color);
    /// Three rings.
    void Sphere(const Vec3& center, float radius, const Color& color);
    void Arrow(const Vec3& from, const Vec3& to, float headLength, float headDegrees, const Color& color);

private:
    const Camera& camera;
    SceneTriangles& triangles;
};

}  // namespace engine
