/*
 * Builds shapes as functions from a point to a signed distance, negative inside. Modifiers and
 * operators wrap copies of their operands in a new function, so a shape never changes and calls
 * chain in the order written. To move, turn or scale a shape they apply the opposite change to the
 * point.
 */
#include "art/toolkit/picture/shape.h"

namespace art::flat {
namespace {

/// The shape whose right half is the given outline, which starts and ends on the y axis.
Shape Symmetric(const Path& half) {
    Path whole = half;
    // Walks back up the reflected side, so the outline continues round without crossing itself.
    for (auto point = half.rbegin(); point != half.rend(); ++point) whole.emplace_back(-point->x, point->y);
    return Polygon(whole);
}

}  // namespace

Shape Shape::Moved(Vec2 offset) const {
    return Shape([shape = *this, offset](Vec2 p) { return shape(p - offset); });
}

Shape Shape::Turned(float degrees) const {
    // Reads the point along the turned axes, which undoes the turn: at 90 degrees (0, 1) is looked
    // up as (1, 0).
    return Shape([shape = *this, x = Direction(degrees)](Vec2 p) { return shape({Dot(p, x), x.x * p.y - x.y * p.x}); });
}

Shape Shape::Scaled(float factor) const {
    // The result is multiplied back so that it is still a distance. Growth applied earlier scales
    // too: 0.14 at a factor of 100 adds 14.
    return Shape([shape = *this, factor](Vec2 p) { return shape(p / factor) * factor; });
}

Shape Shape::Grown(float amount) const {
    return Shape([shape = *this, amount](Vec2 p) { return shape(p) - amount; });
}

Shape Shape::Edge(float halfWidth) const {
    return Shape([shape = *this, halfWidth](Vec2 p) { return std::abs(shape(p)) - halfWidth; });
}

Shape Shape::Mirrored() const {
    return Shape([shape = *this](Vec2 p) { return std::min(shape(p), shape({-p.x, p.y})); });
}

Shape Shape::Around(int count) const {
    return Shape([shape = *this, step = 360.0f / count](Vec2 p) {
        // Brings the point into the sector about +y, where the original must lie; parts more than
        // half a step to either side are cut. With 5 copies, a point 80 degrees clockwise from up
        // turns back 72 and is looked up at 8.
        return shape(Rotate(p, step * std::round(Degrees(std::atan2(p.x, p.y)) / step)));
    });
}

Shape operator|(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::min(a(p), b(p)); });
}

Shape operator&(const Shape& a, const Shape& b) {
    // Outside a corner this falls short of the true distance: 3 and 4 beyond two square edges
    // gives 4, not 5. Growing the result therefore keeps the corner sharp.
    return Shape([a, b](Vec2 p) { return std::max(a(p), b(p)); });
}

Shape operator-(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec2 p) { return std::max(a(p), -b(p)); });
}

Shape Blend(const Shape& a, const Shape& b, float fillet) {
    return Shape([a, b, fillet](Vec2 p) { return SmoothMin(a(p), b(p), fillet); });
}

Shape Circle(Vec2 center, float radius) {
    return Shape([=](Vec2 p) { return Distance(p, center) - radius; });
}

Shape Ellipse(Vec2 center, Vec2 radii) {
    return Shape([=](Vec2 p) { return EllipseDistance(p - center, radii); });
}

Shape Box(Vec2 center, Vec2 half, float cornerRadius) {
    return Shape([=](Vec2 p) { return RoundRectDistance(p - center, half, cornerRadius); });
}

Shape Pill(Vec2 center, Vec2 half) {
    return Box(center, half, std::min(half.x, half.y));
}

Shape Stroke(Path path, float radius) {
    return Shape([path = std::move(path), radius](Vec2 p) { return Nearest(p, path).distance - radius; });
}

Shape Taper(Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    return Shape([=](Vec2 p) { return TaperDistance(p, from, to, fromRadius, toRadius); });
}

Shape Polygon(Path outline) {
    return Shape([outline = std::move(outline)](Vec2 p) { return PolygonDistance(p, outline); });
}

Shape Above(float y) {
    return Shape([y](Vec2 p) { return y - p.y; });
}

Shape Below(float y) {
    return Shape([y](Vec2 p) { return p.y - y; });
}

Shape Heart(float radius) {
    const Shape lobe = Circle({0.45f, 0.34f}, 0.55f);
    const Shape point =
        Symmetric(Joined({{{0, 0.3f}}, Bezier({0.86f, 0.34f}, {0.86f, -0.14f}, {0.36f, -0.52f}, {0, -0.77f}, 12)}));
    // The grown flank reaches 0.86 + 0.14 = 1 at y = 0.34, just where the lobe is widest, so the
    // two meet smoothly. The cut at that height keeps the growth from filling the notch.
    return (lobe.Mirrored() | (point.Grown(0.14f) & Below(0.34f))).Scaled(radius);
}

Shape Star(float radius) {
    Path outline;
    for (int i = 0; i < 10; ++i)
        outline.push_back(Direction(90 + 36.0f * i) * (i % 2 ? 0.43f : 0.86f) - Vec2(0, 0.07f));
    return Polygon(outline).Grown(0.17f).Scaled(radius);
}

Shape Sparkle(float radius) {
    const Shape quarter =
        Polygon(Joined({Bezier({0, 0.95f}, {0.08f, 0.25f}, {0.2f, 0.1f}, {0.8f, 0}, 10), {{0, -0.95f}, {-0.8f, 0}}}));
    // Folding all four quadrants onto one draws the curve four times. The two extra outline points
    // carry the polygon past the axes, so no edge runs along them.
    return Shape([quarter](Vec2 p) { return quarter(glm::abs(p)); }).Grown(0.05f).Scaled(radius);
}

Shape Drop(float radius) {
    const Path flank = Bezier({0, 0.9f}, {0.2f, 0.5f}, {0.6f, 0.15f}, {0.6f, -0.3f}, 12);
    // The arc ends at (0, -0.9), on the axis as the mirroring needs; growing makes the drop run
    // from -1 to 1.
    return Symmetric(Joined({flank, Arc({0, -0.3f}, 0.6f, 0, -90, 12)})).Grown(0.1f).Scaled(radius);
}

Shape Leaf(Vec2 stem, Vec2 tip, float bulge) {
    const Vec2 rib = tip - stem;
    const Vec2 side = Rotate(Normalize(rib), 90) * bulge;
    const auto flank = [&](Vec2 from, Vec2 along, Vec2 out) {
        return Bezier(from, from + along * 0.25f + out, from + along * 0.75f + out, from + along, 10);
    };
    // Both directions are negated for the way back, so the outline runs on round the other side.
    // Such a curve swings out to three quarters of its control offset, and growing adds the last
    // quarter: 8.25 + 2.75 for a bulge of 11. Stem and tip must differ.
    return Polygon(Joined({flank(stem, rib, side), flank(tip, -rib, -side)})).Grown(bulge / 4);
}

}  // namespace art::flat
