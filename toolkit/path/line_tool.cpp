/*
 * Samples a path so that it can be asked by distance, and sets off the rebuilding of its road and
 * collider. Sample first places the ends on the parent paths, then walks the points in order,
 * passing on distance and angle, and last works out their shares of the whole. OnCreated skips
 * this if a path that hangs off this one has already caused it, while OnValueChanged samples
 * regardless.
 */
#include "toolkit/path/line_tool.h"

#include "core/framework/utilities/bezier_util.h"
#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/render/debug_lines.h"
#include "toolkit/road/collider_mesh_maker.h"
#include "toolkit/road/road_mesh_maker.h"

namespace game {
namespace {

constexpr int kLengthIterations = 20;
constexpr float kHandleReach = 2;

struct PathSampling {
    float partsPrUnit = 1;
};

// Clamps the caller's own field, so a startingDistance of 60 on a parent 50 long is stored as 50.
// The height goes along the parent's up at that point, so the rotation is needed before the
// position.
void Attach(ShapePoint& end, const LineTool& parent, float& distance, float height) {
    distance = engine::Clamp(distance, 0, parent.totalShapeDistance());
    end.rot = parent.GetRotationAtDistance(distance);
    end.position = parent.GetPointAtDistance(distance) + end.rot * engine::kUp * height;
}

/// A new maker builds when it starts.
template <class Maker>
void Rebuild(engine::Object& object) {
    if (const engine::Ref<Maker> maker = object.GetComponent<Maker>()) return maker->SetMesh();
    object.AddComponent<Maker>();
}

}  // namespace

void LineTool::Describe(engine::Schema<LineTool>& schema) {
    schema.Field("startParentLineTool", &LineTool::startParentLineTool);
    schema.Field("endParentLineTool", &LineTool::endParentLineTool);
    schema.Field("lineMode", &LineTool::lineMode);
    schema.Field("startPoint", &LineTool::startPoint);
    schema.Field("startingDistance", &LineTool::startingDistance);
    schema.Field("startingHeight", &LineTool::startingHeight);
    schema.Field("endingDistance", &LineTool::endingDistance);
    schema.Field("endingHeight", &LineTool::endingHeight);
    schema.Field("speedMultiplier", &LineTool::speedMultiplier);
    schema.Field("shapePoints", &LineTool::shapePoints);
    schema.Field("isMainRoad", &LineTool::isMainRoad);
}

float& LineTool::partsPrUnit() {
    return engine::Service<PathSampling>().partsPrUnit;
}

engine::Vec3 LineTool::GetBezierPoint(engine::Vec3 p1, engine::Vec3 h1, engine::Vec3 p2, engine::Vec3 h2, float t) {
    // A handle of (1, 0, 0) on a point at the origin puts the control point at (2, 0, 0).
    return BezierUtil::EvaluateBezier(p1, p2, p1 + h1 * kHandleReach, p2 + h2 * kHandleReach, t);
}

void LineTool::OnCreated() {
    SampleOnce();
    engine::DebugLines::OnDraw().Subscribe(this, &LineTool::DrawGizmos);
}

void LineTool::OnEnabled() {
    if (const engine::Ref<engine::Object> marker = object().FindChild("StartPoint")) marker->SetActive(false);
}

void LineTool::OnValueChanged() {
    for (const engine::Ref<LineTool>& path : object().GetComponentsInChildren<LineTool>()) {
        // Sample takes the first and last points when there are parents, so the list must not be
        // empty.
        if (path->shapePoints.size() < 2) path->shapePoints.resize(2);
        path->Sample();
        if (!path->object().IsActiveInTree()) path->MarkStartPoint();
        path->RebuildMeshes();
    }
}

void LineTool::SampleOnce() {
    if (!isSampled && shapePoints.size() >= 2) Sample();
}

void LineTool::Sample() {
    isSampled = true;  // Before its parents are asked, as one of them may hang off this path in turn.
    speedMultiplier = std::max(speedMultiplier, 1.0f);
    // Attach reads length, position and rotation from the parents, so they have to be sampled
    // first.
    for (const engine::Ref<LineTool>& parent : {startParentLineTool, endParentLineTool}) {
        if (parent) parent->SampleOnce();
    }
    if (startParentLineTool) Attach(shapePoints.front(), *startParentLineTool, startingDistance, startingHeight);
    if (endParentLineTool) Attach(shapePoints.back(), *endParentLineTool, endingDistance, endingHeight);
    for (ShapePoint& point : shapePoints) point.NormalizeHandles();

    float distance = 0;
    float angle = 0;
    for (std::size_t i = 0; i < shapePoints.size(); ++i) {
        ShapePoint* next = i + 1 < shapePoints.size() ? &shapePoints[i + 1] : nullptr;
        // With segments 10 and 15 long, the points lie at 0, 10 and 25. The returned angle is
        // where the next segment carries on.
        angle = shapePoints[i].SetPathPoints(next, distance, angle, kLengthIterations);
        distance += shapePoints[i].shapeTotalDistance();
    }
    // This needs a pass of its own, as the divisor is the last point's distance: the point at 10
    // of 25 gets 0.4.
    for (ShapePoint& point : shapePoints) point.normalizedTime = GetNormalizedTime(point.distance);
}

void LineTool::RebuildMeshes() {
    Rebuild<RoadMeshMaker>(object());
    Rebuild<ColliderMeshMaker>(object());
}

}  // namespace game
