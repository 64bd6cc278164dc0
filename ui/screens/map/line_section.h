#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace game {

/// A U-turn of the map's path: out to one side, up round a half circle, and back to above its start.
struct LineSection {
    LineSection() = default;
    /// `direction` is 1 for a turn on the right and -1 for one on the left.
    LineSection(engine::Vec2 startPoint, float sidewaysDist, float radius, int direction);

    float totalLength() const { return curveLength + 2 * sidewaysDist; }
    float halfLength() const { return totalLength() / 2; }

    /// The point at that share of the way.
    engine::Vec2 GetNormalizedPosition(float n) const;
    /// From its end to its start.
    std::vector<engine::Vec2> GetLinePoints() const;

    engine::Vec2 startPoint;
    engine::Vec2 startMidPoint;     ///< Where the turn begins.
    engine::Vec2 midPoint;          ///< Its outermost point.
    engine::Vec2 oppositeMidPoint;  ///< The same on the empty side.
    engine::Vec2 endMidPoint;
    engine::Vec2 endPoint;
    engine::Vec2 circleCenter;
    std::vector<engine::Vec2> curve;  ///< The turn, from its top to its bottom.
    float curveLength = 0;
    float radius = 0;
    float sidewaysDist = 0;
    int direction = 1;

    /// A half circle round (0, 0) on the right, from its top to its bottom, in `segments` steps.
    static std::vector<engine::Vec2> GetCurve(float radius, int segments);
    static void FlipX(std::vector<engine::Vec2>& points);
    static void Offset(std::vector<engine::Vec2>& points, engine::Vec2 by);

private:
    /// From 0 at the bottom of the turn to 1 at its top.
    engine::Vec2 PointOnTurn(float share) const;
};

}  // namespace game
