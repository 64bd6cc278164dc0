/*
 * Computes the geometry of one U-turn of the path: a straight outwards, a half circle upwards and
 * a straight back. The constructor derives the key points and samples the turn for drawing, while
 * GetNormalizedPosition works from the exact circle, so that things placed on the path move
 * evenly. Travel runs from start to end, but the sampled points run the other way.
 */
#include "ui/screens/map/line_section.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Vec2;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kCurveSegments = 20;

}  // namespace

// With a start at (0, 0), a sideways distance of 250, a radius of 500 and direction 1, the turn's
// centre is (250, 500), its outermost point (750, 500), the opposite point (-750, 500) and the end
// (0, 1000).
LineSection::LineSection(Vec2 startPoint, float sidewaysDist, float radius, int direction)
    : startPoint(startPoint),
      curveLength(radius * kHalfTurn),
      radius(radius),
      sidewaysDist(sidewaysDist),
      direction(direction) {
    const Vec2 out(direction, 0);
    const Vec2 rise(0, radius);
    startMidPoint = startPoint + out * sidewaysDist;
    circleCenter = startMidPoint + rise;
    midPoint = circleCenter + out * radius;
    oppositeMidPoint = startPoint + rise - out * (sidewaysDist + radius);
    endMidPoint = circleCenter + rise;
    endPoint = startPoint + rise + rise;
    curve = GetCurve(radius, kCurveSegments);
    // Mirrors about x = 0, so it has to happen while the curve is still centred there, before the
    // offset.
    if (direction < 0) FlipX(curve);
    Offset(curve, circleCenter);
}

std::vector<Vec2> LineSection::GetCurve(float radius, int segments) {
    std::vector<Vec2> points;
    const float step = 180.0f / static_cast<float>(segments);
    // Both ends are included: 20 segments give 21 points, 9 degrees apart.
    for (int i = 0; i <= segments; ++i) {
        const float degrees = step * static_cast<float>(i);
        points.emplace_back(radius * std::cos(engine::Radians(90 - degrees)),
                            radius * std::sin(engine::Radians(degrees + 90)));
    }
    return points;
}

void LineSection::FlipX(std::vector<Vec2>& points) {
    for (Vec2& point : points) point.x = -point.x;
}

void LineSection::Offset(std::vector<Vec2>& points, Vec2 by) {
    for (Vec2& point : points) point += by;
}

Vec2 LineSection::PointOnTurn(float share) const {
    const float angle = share * kHalfTurn;
    return circleCenter + Vec2(static_cast<float>(direction) * std::sin(angle), -std::cos(angle)) * radius;
}

Vec2 LineSection::GetNormalizedPosition(float n) const {
    // With straights of 250 and a radius of 500 the way is about 2071 long. A share of 0.5 is
    // about 785 into a turn of 1571, which is exactly its outermost point.
    const float distance = n * totalLength();
    const float intoTurn = distance - sidewaysDist;
    if (intoTurn < 0) return engine::Lerp(startPoint, startMidPoint, engine::InverseLerp(0, sidewaysDist, distance));
    if (intoTurn < curveLength) return PointOnTurn(intoTurn / curveLength);
    return engine::Lerp(endMidPoint, endPoint, engine::InverseLerp(0, sidewaysDist, intoTurn - curveLength));
}

std::vector<Vec2> LineSection::GetLinePoints() const {
    std::vector<Vec2> points{endPoint};
    points.insert(points.end(), curve.begin(), curve.end());
    points.push_back(startPoint);
    return points;
}

}  // namespace game
