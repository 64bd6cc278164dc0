#pragma once

#include "engine/physics2d/collider_2d.h"

// Sizes are in the object's own space.
namespace engine {

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Schema<BoxCollider2D>& schema);
    Outline2D LocalOutline() const override;

    Vec2 size{1};
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Schema<CircleCollider2D>& schema);
    Outline2D LocalOutline() const override { return {{Vec2()}, radius}; }

    float radius = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Schema<PolygonCollider2D>& schema);
    Outline2D LocalOutline() const override { return {path}; }

    std::vector<Vec2> path;  ///< May be concave, but must not cross itself.
};

}  // namespace engine
