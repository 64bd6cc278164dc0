#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"

/// The cubic curve from p1 to p2 with the control points h1 and h2.
namespace game::BezierUtil {

engine::Vec3 EvaluateBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2, float t);
/// At even steps of t, both ends included.
std::vector<engine::Vec3> GetBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2,
                                    int pointsOnBezier);
/// A fan of lines from p1 to each further point.
void DrawBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2, int pointsOnBezier,
                const std::function<void(engine::Vec3, engine::Vec3)>& drawLineAction);

}  // namespace game::BezierUtil
