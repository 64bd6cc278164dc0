/*
 * Answers questions about a sampled path by finding the segment and handing it the distance from
 * its own start. SegmentAt searches by distance and so needs the points in ascending order, as
 * Sample lays them out; Segment clamps an index instead. Both give null for a path of fewer than
 * two points, which the callers turn into a default value.
 */
#include "toolkit/path/line_tool.h"

#include <set>

namespace game {
namespace {

// Points that all coincide give a length of zero, and then the share is 0 instead of a division by
// zero. The share is not clamped: 30 on a path of 25 gives 1.2.
float ShareOf(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

/// Asks a segment at a distance that counts from the path's start.
template <class Value>
Value Ask(const ShapePoint* segment, Value (ShapePoint::*query)(float) const, float d) {
    return segment ? (segment->*query)(d - segment->distance) : Value();
}

}  // namespace

const ShapePoint* LineTool::SegmentAt(float d) const {
    // Finds the first point at or after d; the segment is the one before it. With points at 0, 10
    // and 25, a distance of 10 gives segment 0 and 11 gives segment 1. At 0 the index is -1 and at
    // 30 it is 2, which Segment clamps to 0 and 1.
    const auto end = std::ranges::lower_bound(shapePoints, d, {}, &ShapePoint::distance);
    return Segment(static_cast<int>(end - shapePoints.begin()) - 1);
}

const ShapePoint* LineTool::Segment(int shapePointIdx) const {
    // The last point ends a segment but starts none, so the highest index is the size less 2.
    const int last = static_cast<int>(shapePoints.size()) - 2;
    return last < 0 ? nullptr : &shapePoints[std::clamp(shapePointIdx, 0, last)];
}

engine::Vec3 LineTool::GetPointAtDistance(float d) const {
    return Ask(SegmentAt(d), &ShapePoint::GetPointAtDistance, d);
}

engine::Vec3 LineTool::GetNormalAtDistance(float d) const {
    return Ask(SegmentAt(d), &ShapePoint::GetNormalAtDistance, d);
}

engine::Vec3 LineTool::GetTangentFromDistance(float d) const {
    return Ask(SegmentAt(d), &ShapePoint::GetTangentFromDistance, d);
}

engine::Quat LineTool::GetRotationAtDistance(float d) const {
    return Ask(SegmentAt(d), &ShapePoint::GetRotationAtDistance, d);
}

float LineTool::GetAngleAtDistance(float d) const {
    return Ask(SegmentAt(d), &ShapePoint::GetAngleAtDistance, d);
}

engine::Vec3 LineTool::GetPointAtDistance(int shapePointIdx, float distance) const {
    return Ask(Segment(shapePointIdx), &ShapePoint::GetPointAtDistance, distance);
}

engine::Vec3 LineTool::GetNormalAtDistance(int shapePointIdx, float distance) const {
    return Ask(Segment(shapePointIdx), &ShapePoint::GetNormalAtDistance, distance);
}

engine::Vec3 LineTool::GetPointAtNormalizedDistance(int shapePointIdx, float f) const {
    const ShapePoint* segment = Segment(shapePointIdx);
    return segment ? segment->GetPointFromNormalizedTime(f) : engine::Vec3();
}

engine::Vec3 LineTool::GetNormalAtNormalizedDistance(int shapePointIdx, float f) const {
    const ShapePoint* segment = Segment(shapePointIdx);
    return segment ? segment->GetNormalFromNormalizedTime(f) : engine::Vec3();
}

float LineTool::GetNormalizedTime(int shapePointIdx, float distance) const {
    const ShapePoint* segment = Segment(shapePointIdx);
    return segment ? ShareOf(distance - segment->distance, segment->shapeTotalDistance()) : 0;
}

float LineTool::GetNormalizedTime(float distance) const {
    return ShareOf(distance, totalShapeDistance());
}

int LineTool::GetShapePointIdxAtDistance(float dist) const {
    // With points at 0, 10 and 25, a distance of 10 gives 1, where SegmentAt would pick segment 0.
    // The bound on index keeps 25 and beyond in segment 1.
    int index = 0;
    while (index + 2 < std::ssize(shapePoints) && dist >= shapePoints[index + 1].distance) ++index;
    return index;
}

bool LineTool::IsOverGap(float d) const {
    const ShapePoint* segment = SegmentAt(d);
    // SegmentAt gives the last segment for distances past the end, so the length is checked to
    // keep those from counting as a gap.
    return segment && d <= totalShapeDistance() && segment->isGap;
}

float LineTool::GetNextDistanceNotInGap(float distance, float offset) const {
    for (std::size_t i = 1; i < shapePoints.size(); ++i) {
        const float reached = shapePoints[i].distance;
        // With points at 0, 10, 25 and 40 and a gap from 10 to 25, a distance of 5 and an offset
        // of 1 try 11, which is in the gap, and return 26. From 30 the result is 41, past the end.
        if (reached >= distance && !IsOverGap(reached + offset)) return reached + offset;
    }
    return totalShapeDistance();
}

float LineTool::GetTotalStartingDistance() const {
    float total = 0;
    std::set<const LineTool*> counted;
    // The insert fails on a path already met, which ends the walk when start parents form a ring.
    for (const LineTool* path = this; path && counted.insert(path).second; path = path->startParentLineTool.Get()) {
        total += path->startingDistance;
    }
    return total;
}

engine::Vec3 LineTool::LimitPointOnAxis(engine::Vec3 p) const {
    if (lineMode == LineMode::_2DXY) p.z = 0;
    if (lineMode == LineMode::_2DXZ) p.y = 0;
    if (lineMode == LineMode::_2DYZ) p.x = 0;
    return p;
}

}  // namespace game
