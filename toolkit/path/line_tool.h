#pragma once

#include <vector>

#include "core/framework/custom_behaviour.h"
#include "toolkit/path/shape_point.h"

namespace engine {
class DebugLines;
}

namespace game {

/// A path of Bezier segments that answers by distance along it, in its object's own space. A template holds only the
/// control points, so a copy samples itself when it is created. With fewer than two points every answer is zero.
class LineTool : public CustomBehaviour {
public:
    /// The axes that the conversions keep.
    enum class LineMode { _3D, _2DXY, _2DXZ, _2DYZ };

    static void Describe(engine::Schema<LineTool>& schema);
    /// Samples to a unit of length, for all paths.
    static float& partsPrUnit();
    /// The handles are offsets from their points, and reach half way to the control points.
    static engine::Vec3 GetBezierPoint(engine::Vec3 p1, engine::Vec3 h1, engine::Vec3 p2, engine::Vec3 h2, float t);

    /// For authoring: samples this path and those below it anew, and has their roads and colliders rebuilt.
    void OnValueChanged() override;

    float totalShapeDistance() const { return shapePoints.empty() ? 0 : shapePoints.back().distance; }
    engine::Ref<LineTool> StartParentLineTool() const { return startParentLineTool; }
    engine::Ref<LineTool> EndParentLineTool() const { return endParentLineTool; }
    float StartPoint() const { return startPoint; }
    float StartPointNormalized() const { return GetNormalizedTime(startPoint); }
    bool IsMainRoad() const { return isMainRoad; }
    void SetIsMainRoad(bool value) { isMainRoad = value; }

    // Beyond either end these give that end's value.
    engine::Vec3 GetPointAtDistance(float d) const;
    engine::Vec3 GetNormalAtDistance(float d) const;
    engine::Vec3 GetTangentFromDistance(float d) const;
    engine::Quat GetRotationAtDistance(float d) const;
    float GetAngleAtDistance(float d) const;
    engine::Vec3 GetPointAtNormalizedDistance(float f) const { return GetPointAtDistance(f * totalShapeDistance()); }
    engine::Vec3 GetNormalAtNormalizedDistance(float f) const { return GetNormalAtDistance(f * totalShapeDistance()); }

    // Within one segment. A distance still counts from the path's start, but `f` is a share of the segment.
    engine::Vec3 GetPointAtDistance(int shapePointIdx, float distance) const;
    engine::Vec3 GetNormalAtDistance(int shapePointIdx, float distance) const;
    engine::Vec3 GetPointAtNormalizedDistance(int shapePointIdx, float f) const;
    engine::Vec3 GetNormalAtNormalizedDistance(int shapePointIdx, float f) const;
    float GetNormalizedTime(int shapePointIdx, float distance) const;

    /// A control point's own distance belongs to the segment that starts there.
    int GetShapePointIdxAtDistance(float dist) const;
    float GetNormalizedTime(float distance) const;
    /// Here it belongs to the segment that ends there.
    bool IsOverGap(float d) const;
    bool IsOverGapNormalized(float f) const { return IsOverGap(f * totalShapeDistance()); }
    /// `offset` past the first control point from `distance` on at which that is no gap; else the path's length.
    float GetNextDistanceNotInGap(float distance, float offset) const;
    /// Summed over its start parents, each counted once.
    float GetTotalStartingDistance() const;

    engine::Vec3 TransformPoint(const engine::Vec3& p) const { return LimitPointOnAxis(transform().ToWorld(p)); }
    engine::Vec3 TransformDirection(const engine::Vec3& p) const {
        return LimitPointOnAxis(transform().Rotation() * p);
    }
    engine::Vec3 InverseTransformPoint(const engine::Vec3& p) const { return LimitPointOnAxis(transform().ToLocal(p)); }
    engine::Vec3 LimitPointOnAxis(engine::Vec3 p) const;

    // The paths that it starts from and ends on, which must share its space: how far along each, and how far above.
    engine::Ref<LineTool> startParentLineTool;
    engine::Ref<LineTool> endParentLineTool;
    float startingDistance = 0;
    float startingHeight = 0;
    float endingDistance = 0;
    float endingHeight = 0;

    LineMode lineMode = LineMode::_3D;
    float startPoint = 0;  ///< A distance along the path.
    float speedMultiplier = 1;
    std::vector<ShapePoint> shapePoints;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void SampleOnce();
    void Sample();
    void RebuildMeshes();
    void MarkStartPoint();
    void DrawGizmos(engine::DebugLines& lines);

    /// The first that ends at or after `d`, else the last; null when there is none.
    const ShapePoint* SegmentAt(float d) const;
    /// The nearest to that index.
    const ShapePoint* Segment(int shapePointIdx) const;

    bool isMainRoad = false;
    bool isSampled = false;
};

}  // namespace game
