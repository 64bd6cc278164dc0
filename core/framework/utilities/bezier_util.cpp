/*
 * Evaluates the curve by repeated interpolation and samples it into a list, which the drawing
 * routine then reads.
 */
#include "core/framework/utilities/bezier_util.h"

namespace game::BezierUtil {

// Three rounds of Lerp narrow four points to one. On one axis, with p1 = h1 = 0, h2 = p2 = 8 and t
// = 0.25, a, b and c are 0, 2 and 8, then come 0.5 and 3.5, and the result is 1.25.
engine::Vec3 EvaluateBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2, float t) {
    const engine::Vec3 a = engine::Lerp(p1, h1, t);
    const engine::Vec3 b = engine::Lerp(h1, h2, t);
    const engine::Vec3 c = engine::Lerp(h2, p2, t);
    return engine::Lerp(engine::Lerp(a, b, t), engine::Lerp(b, c, t), t);
}

std::vector<engine::Vec3> GetBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2,
                                    int pointsOnBezier) {
    std::vector<engine::Vec3> points;
    for (int i = 0; i < pointsOnBezier; ++i) {
        points.push_back(EvaluateBezier(p1, p2, h1, h2, engine::InverseLerp(0, pointsOnBezier - 1, i)));
    }
    return points;
}

void DrawBezier(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 h1, engine::Vec3 h2, int pointsOnBezier,
                const std::function<void(engine::Vec3, engine::Vec3)>& drawLineAction) {
    if (!drawLineAction) return;
    const std::vector<engine::Vec3> points = GetBezier(p1, p2, h1, h2, pointsOnBezier);
    for (std::size_t i = 1; i < points.size(); ++i) drawLineAction(p1, points[i]);
}

}  // namespace game::BezierUtil
