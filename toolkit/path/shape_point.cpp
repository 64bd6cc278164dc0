/*
 * Turns the stretch between two control points into evenly spaced, oriented samples and answers
 * lookups by distance from them. SetPathPoints drives the work: it drops the old samples, then
 * SampleSegment measures the curve, builds a length-to-parameter curve and places the samples,
 * while Orient gives them direction and twist. Lookups read only the stored samples, so an edit to
 * a point or its successor shows after SetPathPoints has run again.
 */
#include "toolkit/path/shape_point.h"

#include "core/framework/utilities/curve_manager.h"
#include "engine/data/schema.h"
#include "toolkit/path/line_tool.h"

namespace game {
namespace {

using engine::Vec3;
using Keys = std::vector<engine::Curve::Key>;

constexpr float kShortestHandle = 0.5f;
constexpr float kLongestHandle = 1000;
constexpr int kLengthTableSize = 50;

/// Through keys of (length so far, Bezier parameter), with the lengths turned into shares of the whole.
engine::Curve SmoothByShare(Keys keys) {
    // Needs at least one key, and lengths that never fall; the last holds the whole. A length of 0
    // cannot be divided by, hence the linear curve.
    const float length = keys.back().time;
    if (length == 0) return engine::Curve::Linear();
    for (engine::Curve::Key& key : keys) key.time /= length;
    // Equal times would make slopeAfter divide by zero. The first key is now at 0 and the last at
    // 1, so at least two survive.
    const auto repeats = std::ranges::unique(keys, {}, &engine::Curve::Key::time);
    keys.erase(repeats.begin(), repeats.end());

    const int last = static_cast<int>(keys.size()) - 1;
    const auto slopeAfter = [&keys](int i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    for (int i = 0; i <= last; ++i) {
        const bool isEnd = i == 0 || i == last;
        keys[i].inSlope = keys[i].outSlope =
            isEnd ? slopeAfter(std::min(i, last - 1)) : engine::Curve::SmoothSlope(keys, i);
    }
    return engine::Curve(std::move(keys));
}

/// Degrees by which the z axis turns about the x axis of `from`.
float Pitch(const engine::Quat& from, const engine::Quat& to) {
    // Seen from `from`, a direction of (0, -1, 1) gives 45 degrees, while a sideways turn of less
    // than 90 gives 0.
    const Vec3 forward = engine::Inverse(from) * to * engine::kForward;
    return engine::Degrees(std::atan2(-forward.y, forward.z));
}

}  // namespace

void ShapePoint::Describe(engine::Schema<ShapePoint>& schema) {
    schema.Field("position", &ShapePoint::position);
    schema.Field("pointType", &ShapePoint::pointType);
    schema.Field("rot", &ShapePoint::rot);
    schema.Field("twists", &ShapePoint::twists);
    schema.Field("isGap", &ShapePoint::isGap);
    schema.Field("handleDistances", &ShapePoint::_handleDistances);
    schema.Field("rotation", &ShapePoint::rotation);
}

std::vector<float>& ShapePoint::handleDistances() {
    // Any other size, such as a new point's empty list, is replaced, so callers can index 0 and 1.
    if (_handleDistances.size() != 2) _handleDistances = {1, 1};
    return _handleDistances;
}

std::array<Vec3, 2> ShapePoint::handles() {
    const Vec3 forward = rot * engine::kForward;
    return {-forward * handleDistances()[0], forward * handleDistances()[1]};
}

void ShapePoint::NormalizeHandles() {
    for (float& length : handleDistances()) length = engine::Clamp(length, kShortestHandle, kLongestHandle);
}

void ShapePoint::HandleValidate(int main) {
    pointType == PointType::MirrorBezier ? MirrorHandleValidate(main) : LinearHandleValidate();
}

void ShapePoint::MirrorHandleValidate(int main) {
    // `main` must be 0 or 1, or at() throws. With {2, 0.2} and `main` 1, both become 0.2 and are
    // then raised to 0.5.
    const float length = handleDistances().at(main);
    _handleDistances = {length, length};
    NormalizeHandles();
}

Vec3 ShapePoint::NormalizeHandle(const Vec3& p) {
    // A zero vector has no direction to stretch, so it gets a fixed one.
    if (p == Vec3()) return engine::Normalize(Vec3(1));
    return engine::Length(p) < kShortestHandle ? engine::Normalize(p) * kShortestHandle : p;
}

float ShapePoint::SetPathPoints(ShapePoint* nextPoint, float currentDistance, float currentAngle, int iterations) {
    startingAngle = currentAngle;
    distance = currentDistance;
    pathPoints.clear();
    rawPathPoints.clear();
    rawPathNormals.clear();
    rawPathRotations.clear();
    // A point without a successor has no segment: its samples stay empty and the angle passes
    // through unchanged.
    if (!nextPoint) return currentAngle;

    SampleSegment(*nextPoint, std::max(iterations, 2));
    for (const PathPoint& sample : pathPoints) {
        rawPathPoints.push_back(sample.point);
        rawPathNormals.push_back(sample.normal);
        rawPathRotations.push_back(sample.rotation);
    }
    return pathPoints.back().angle;
}

void ShapePoint::SampleSegment(ShapePoint& next, int iterations) {
    const auto pointAt = [&, out = handles()[1], in = next.handles()[0]](float t) {
        return LineTool::GetBezierPoint(position, out, next.position, in, t);
    };

    Keys lengths(1);
    for (int i = 1; i < kLengthTableSize; ++i) {
        const float t = static_cast<float>(i) / (iterations - 1);
        lengths.push_back({lengths.back().time + engine::Distance(pointAt(lengths.back().value), pointAt(t)), t});
    }
    reparameterizationCurve = SmoothByShare(lengths);

    // A length of 10 at 2 parts per unit gives 20 samples. The minimum of 2 keeps count - 1 above
    // zero.
    const int count = std::max(2, static_cast<int>(std::nearbyint(lengths.back().time * LineTool::partsPrUnit())));
    pathPoints = {{.point = position, .rotation = rot, .angle = startingAngle}};
    for (int k = 1; k < count; ++k) {
        const float u = static_cast<float>(k) / (count - 1);
        // `u` is a share of the length; the curve turns it into the Bezier parameter, which keeps
        // the spacing even.
        PathPoint sample{.point = pointAt(reparameterizationCurve.Evaluate(u)),
                         .rotation = engine::Lerp(rot, next.rot, u),
                         .normalizedTime = u};
        PathPoint& before = pathPoints.back();
        // Must come before Pitch, which needs the rotation along the path and not the blended one
        // set above.
        Orient(before, sample);
        sample.distance = before.distance + engine::Distance(before.point, sample.point);
        sample.angle = before.angle + Pitch(before.rotation, sample.rotation);
        pathPoints.push_back(sample);
    }
}

void ShapePoint::Orient(PathPoint& before, PathPoint& sample) const {
    const Vec3 tangent = engine::Normalize(sample.point - before.point);
    const Vec3 upright = engine::LookRotation(tangent, sample.rotation * engine::kUp) * engine::kUp;
    // With `twists` 1, an eased value of 0.5 turns the normal by 180 degrees.
    const float eased =
        CurveManager::GetCurve("EaseInOut").Evaluate(reparameterizationCurve.Evaluate(sample.normalizedTime));
    // A normal belongs to the stretch that starts at its sample; only the last sample keeps the one before.
    sample.normal = before.normal = engine::AngleAxis(eased * twists * 360, tangent) * upright;
    sample.rotation = engine::LookRotation(tangent, sample.normal);
}

Vec3 ShapePoint::GetNormalFromNormalizedTime(float f) const {
    return pathPoints.empty() ? Vec3() : GetNormalAtDistance(f * shapeTotalDistance());
}

ShapePoint::PathPoint ShapePoint::SampleAt(float d) const {
    if (pathPoints.empty()) return {.angle = startingAngle};
    // The search skips the first sample so that after[-1] exists. With distances 0, 2 and 4, d = 3
    // falls halfway between the last two, and d = 4 gives the last sample.
    const auto after = std::ranges::upper_bound(pathPoints.begin() + 1, pathPoints.end(), d, {}, &PathPoint::distance);
    if (after == pathPoints.end()) return pathPoints.back();

    const PathPoint& before = after[-1];
    const float t = engine::InverseLerp(before.distance, after->distance, d);
    return {.point = engine::Lerp(before.point, after->point, t),
            .rotation = engine::Lerp(before.rotation, after->rotation, t),
            .angle = engine::Lerp(before.angle, after->angle, t)};
}

}  // namespace game
