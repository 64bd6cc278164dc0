/*
 * Turns the polygon's points into a closed line of samples. GetPolyShape takes each edge in turn,
 * gets two to four control points for it, and samples those with more than two as a Bezier curve.
 */
#include "toolkit/shapes/shape_tool.h"

#include "engine/base/log.h"

namespace game {
namespace {

constexpr float kShortestHandle = 0.15f;
constexpr float kHandleReach = 2;  ///< A control point lies this many handles from its point.
constexpr int kLowestResolution = 2;

}  // namespace

// Repairs the stored offsets in place, so even reading them can change the point. An offset of
// (0.03, 0.04) has length 0.05 and becomes (0.09, 0.12).
ShapeTool::Points& ShapeTool::ShapePoint::handles() {
    if (_handles.size() != 2) _handles = {{1, 1}, {-1, -1}};
    for (engine::Vec2& handle : _handles) {
        if (engine::Length(handle) < kShortestHandle) handle = engine::Normalize(handle) * kShortestHandle;
    }
    return _handles;
}

engine::Vec2 ShapeTool::ShapePoint::GetHandle(int handleIdx) {
    return pointType == PointType::Corner ? engine::Vec2() : handles().at(handleIdx);
}

ShapeTool::Points ShapeTool::GetPolyShape(int resolution) {
    const int count = static_cast<int>(points.size());
    Points shape;
    for (int i = 0; i < count; ++i) {
        Points edge = GetBezierHandlesList(i, (i + 1) % count);
        if (edge.size() > 2) edge = GetPointsForBezierLine(edge, resolution);
        // The end of an edge is dropped because the next edge starts there. Three points, one of
        // them not a corner, give 4 + 4 + 1 = 9 samples at resolution 5.
        shape.insert(shape.end(), edge.begin(), edge.end() - 1);
    }
    return shape;
}

ShapeTool::Points ShapeTool::GetBezierHandlesList(int i, int u) {
    ShapePoint& from = points.at(i);
    ShapePoint& to = points.at(u);
    Points controls{from.position};
    // The start uses its handle towards the next point, the end its handle towards the previous
    // one. A point at (0, -1) with handle (1, 1) puts its control point at (2, 1).
    if (from.pointType != PointType::Corner) controls.push_back(from.position + from.GetHandle(0) * kHandleReach);
    if (to.pointType != PointType::Corner) controls.push_back(to.position + to.GetHandle(1) * kHandleReach);
    controls.push_back(to.position);
    return controls;
}

ShapeTool::Points ShapeTool::GetPointsForBezierLine(const Points& p, int resolution) {
    // Resolution 5 gives t = 0, 0.25, 0.5, 0.75 and 1; the minimum of 2 also keeps the division
    // from being by zero.
    const int last = std::max(resolution, kLowestResolution) - 1;
    Points samples;
    for (int k = 0; k <= last; ++k) samples.push_back(GetBezierPos(&p, static_cast<float>(k) / last));
    return samples;
}

engine::Vec2 ShapeTool::GetBezierPos(const Points* p, float t) {
    if (!p) {
        engine::log::Error("List is nulll??");
        return {};
    }
    if (p->size() < 2) {
        engine::log::Error("Invalid point count! : {}", p->size());
        return {};
    }
    Points left = *p;
    // De Casteljau's method: every pass blends neighbours and leaves one point fewer. For (0, 0),
    // (2, 2), (4, 0) at t = 0.5 it goes through (1, 1), (3, 1) to (2, 1).
    for (; left.size() > 1; left.pop_back()) {
        for (std::size_t i = 0; i + 1 < left.size(); ++i) left[i] = engine::Lerp(left[i], left[i + 1], t);
    }
    return left.front();
}

void ShapeTool::InsertPoint(int u, engine::Vec2 position) {
    points.insert(u > 0 && u < std::ssize(points) ? points.begin() + u : points.end(), {position});
}

}  // namespace game
