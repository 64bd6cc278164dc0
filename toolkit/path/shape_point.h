#pragma once

#include <array>
#include <vector>

#include "engine/math/curve.h"
#include "engine/math/rotation.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// A control point of a LineTool, with the samples of the segment from it to the next. All in the tool's own space.
struct ShapePoint {
    enum class PointType { LinearBezier, MirrorBezier };

    struct PathPoint {
        engine::Vec3 point;
        engine::Quat rotation;
        engine::Vec3 normal;
        float distance = 0;  ///< From the segment's start.
        float normalizedTime = 0;
        float angle = 0;  ///< Degrees pitched downwards since the path's start.
    };

    static void Describe(engine::Schema<ShapePoint>& schema);

    /// The lengths of the back and the forward handle.
    std::vector<float>& handleDistances();
    /// Offsets from `position`, back and forward.
    std::array<engine::Vec3, 2> handles();
    void NormalizeHandles();
    /// After the length of handle `main` was changed.
    void HandleValidate(int main);
    void MirrorHandleValidate(int main);
    void LinearHandleValidate() { NormalizeHandles(); }
    static engine::Vec3 NormalizeHandle(const engine::Vec3& p);

    /// Samples the segment evenly, having measured it at `iterations` points. Gives the angle at its end.
    float SetPathPoints(ShapePoint* nextPoint, float currentDistance, float currentAngle, int iterations);
    float shapeTotalDistance() const { return pathPoints.empty() ? 0 : pathPoints.back().distance; }

    // By distance from the segment's start, or by share of its length.
    engine::Vec3 GetPointAtDistance(float d) const { return SampleAt(d).point; }
    engine::Quat GetRotationAtDistance(float d) const { return SampleAt(d).rotation; }
    float GetAngleAtDistance(float d) const { return SampleAt(d).angle; }
    engine::Vec3 GetNormalAtDistance(float d) const { return GetRotationAtDistance(d) * engine::kUp; }
    engine::Vec3 GetTangentFromDistance(float d) const { return GetRotationAtDistance(d) * engine::kForward; }
    engine::Vec3 GetPointFromNormalizedTime(float f) const { return GetPointAtDistance(f * shapeTotalDistance()); }
    engine::Vec3 GetNormalFromNormalizedTime(float f) const;

    engine::Vec3 position;
    PointType pointType = PointType::LinearBezier;
    engine::Quat rot;    ///< The path runs along its z axis.
    int twists = 0;      ///< Whole turns on the way to the next point.
    bool isGap = false;  ///< No road is built to the next point.
    std::vector<float> _handleDistances;

    // Worked out by the tool.
    float startingAngle = 0;
    float distance = 0;  ///< The path's length before this point.
    float normalizedTime = 0;
    std::vector<PathPoint> pathPoints;
    std::vector<engine::Vec3> rawPathPoints;
    std::vector<engine::Vec3> rawPathNormals;
    std::vector<engine::Quat> rawPathRotations;
    engine::Curve reparameterizationCurve;  ///< From the share of the segment's length to the Bezier parameter.

    float rotation = 0;  ///< Nothing reads it.

private:
    void SampleSegment(ShapePoint& next, int iterations);
    /// Turns `sample` along the path, twisted and as upright as it was.
    void Orient(PathPoint& before, PathPoint& sample) const;
    /// Its point, rotation and angle.
    PathPoint SampleAt(float d) const;
};

}  // namespace game
