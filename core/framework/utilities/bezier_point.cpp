/*
 * Turns handles stored as a rotation and a length into offsets and back, and joins the segments
 * between neighbouring points into one list. Unless the type is Broken, both handles share
 * rotationIn, so setting one turns the other.
 */
#include "core/framework/utilities/bezier_point.h"

#include "core/framework/utilities/bezier_util.h"

namespace game {
namespace {

// Passing the present up direction keeps the handle's roll close to what it was.
void Aim(engine::Quat& rotation, const engine::Vec3& direction) {
    rotation = engine::LookRotation(direction, rotation * engine::kUp);
}

}  // namespace

std::vector<engine::Vec3> BezierPoint::GetCurve(const std::vector<BezierPoint>& points, bool loop, int resolution) {
    const int count = static_cast<int>(points.size());
    std::vector<engine::Vec3> curve;
    for (int i = 0; i < (loop ? count : count - 1); ++i) {
        const BezierPoint& from = points[i];
        const BezierPoint& to = points[(i + 1) % count];
        const std::vector<engine::Vec3> segment = BezierUtil::GetBezier(
            from.position, to.position, from.position + from.handleOut(), to.position + to.handleIn(), resolution);
        // The next segment begins with this same point. Three points at resolution 10 give 19
        // points when open and 28 as a loop, whose last point repeats the first.
        if (!curve.empty()) curve.pop_back();
        curve.insert(curve.end(), segment.begin(), segment.end());
    }
    return curve;
}

engine::Vec3 BezierPoint::handleIn() const {
    return rotationIn * engine::kForward * distanceIn;
}

void BezierPoint::SetHandleIn(const engine::Vec3& handle) {
    Aim(rotationIn, handle);
    distanceIn = engine::Length(handle);
}

engine::Vec3 BezierPoint::handleOut() const {
    if (handleType == BezierHandleType::Broken) return rotationOut * engine::kForward * distanceOut;
    return rotationIn * -engine::kForward * (handleType == BezierHandleType::Mirror ? distanceIn : distanceOut);
}

void BezierPoint::SetHandleOut(const engine::Vec3& handle) {
    if (handleType == BezierHandleType::Broken) {
        Aim(rotationOut, handle);
    } else {
        Aim(rotationIn, -handle);
    }
    (handleType == BezierHandleType::Mirror ? distanceIn : distanceOut) = engine::Length(handle);
}

}  // namespace game
