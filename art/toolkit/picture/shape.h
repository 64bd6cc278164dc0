#pragma once

#include <functional>

#include "art/toolkit/picture/fields.h"

namespace art::flat {

/// A figure in the plane, known by the signed distance to its edge. y is up.
class Shape {
public:
    explicit Shape(std::function<float(Vec2)> distance) : distance(std::move(distance)) {}

    float operator()(Vec2 p) const { return distance(p); }

    Shape Moved(float x, float y) const { return Moved({x, y}); }
    Shape Moved(Vec2 offset) const;
    /// Counter-clockwise about the origin.
    Shape Turned(float degrees) const;
    Shape Scaled(float factor) const;
    /// Growing rounds corners; a negative amount shrinks.
    Shape Grown(float amount) const;
    /// A band along the edge.
    Shape Edge(float halfWidth) const;
    /// Together with its reflection in the y axis.
    Shape Mirrored() const;
    /// `count` copies, evenly turned about the origin, of a shape that lies on the positive y axis.
    Shape Around(int count) const;

private:
    std::function<float(Vec2)> distance;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);
/// Both shapes, with a fillet where they meet.
Shape Blend(const Shape& a, const Shape& b, float fillet);

Shape Circle(Vec2 center, float radius);
Shape Ellipse(Vec2 center, Vec2 radii);
Shape Box(Vec2 center, Vec2 half, float cornerRadius);
Shape Pill(Vec2 center, Vec2 half);
Shape Stroke(Path path, float radius);
Shape Taper(Vec2 from, Vec2 to, float fromRadius, float toRadius);
Shape Polygon(Path outline);
/// Everything above or below a height.
Shape Above(float y);
Shape Below(float y);

// These stand upright on the origin and reach about `radius` from it.
Shape Heart(float radius);
Shape Star(float radius);
Shape Sparkle(float radius);
Shape Drop(float radius);

/// A pointed leaf, `bulge` wide on either side of its rib.
Shape Leaf(Vec2 stem, Vec2 tip, float bulge);

}  // namespace art::flat
