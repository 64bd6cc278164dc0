/*
 * Rebuilds a shape's fill, outline and collider from its fields. UpdateMesh is the way in: it
 * readies the components, then the meshes, then hands over to the builder for the current
 * shapeType, and each stage relies on the one before. The builders write their minimum sizes back
 * into the fields, so mesh and collider get the same numbers. Setters that change a renderer make
 * sure first that it is there.
 */
#include "toolkit/shapes/shape_tool.h"

#include "core/framework/utilities/editor_actions.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/physics2d/shape_colliders_2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "toolkit/shapes/mesh_util.h"

namespace game {
namespace {

constexpr float kThinnestOutline = 0.01f;
constexpr float kThickestOutline = 1;
constexpr float kOutlineZ = -0.1f;
constexpr float kTightMinimumAngle = 20;

// Keeps the collider of the current shape and schedules the other kinds for removal.
// ValidateComponents calls it once for each kind, so a change of shapeType swaps one collider for
// another.
template <class T>
void MatchCollider(bool isWanted, engine::Object& object, engine::Ref<T>& collider) {
    // An unwanted collider is only looked up, never added, so that there is something to hand to
    // the delayed destroy.
    collider = isWanted ? object.GetOrAddComponent<T>() : object.GetComponent<T>();
    if (!isWanted) EditorActions::DelayedEditorDestroy(collider);
}

}  // namespace

// The offsets are described raw, as `_handles`; their number and length are put right only when
// handles() reads them.
void ShapeTool::ShapePoint::Describe(engine::Schema<ShapePoint>& schema) {
    schema.Field("position", &ShapePoint::position);
    schema.Field("pointType", &ShapePoint::pointType);
    schema.Field("handles", &ShapePoint::_handles);
}

// The renderers and colliders are left out, because ValidateComponents finds or adds them again.
void ShapeTool::Describe(engine::Schema<ShapeTool>& schema) {
    schema.Field("shapeType", &ShapeTool::shapeType);
    schema.Field("meshType", &ShapeTool::meshType);
    schema.Field("points", &ShapeTool::points);
    schema.Field("meshResolution", &ShapeTool::meshResolution);
    schema.Field("colliderResolution", &ShapeTool::colliderResolution);
    schema.Field("circleRadius", &ShapeTool::circleRadius);
    schema.Field("circleSegments", &ShapeTool::circleSegments);
    schema.Field("boxSize", &ShapeTool::boxSize);
    schema.Field("pivot", &ShapeTool::pivot);
    schema.Field("fillColor", &ShapeTool::fillColor);
    schema.Field("outlineColor", &ShapeTool::outlineColor);
    schema.Field("fillMaterial", &ShapeTool::fillMaterial);
    schema.Field("outlineMaterial", &ShapeTool::outlineMaterial);
    schema.Field("outlineThickness", &ShapeTool::outlineThickness);
    schema.Field("lineOnlyOutline", &ShapeTool::lineOnlyOutline);
    schema.Field("bezierHandleStrength", &ShapeTool::bezierHandleStrength);
    schema.Field("overrideColorUI", &ShapeTool::overrideColorUI);
}

void ShapeTool::OnStart() {
    // The outline is the sign that a build has happened: if UpdateMesh ran before the start, its
    // result is kept.
    if (!outlineMF || !outlineMF->GetMesh()) UpdateMesh();
}

void ShapeTool::UpdateMesh() {
    // The clamped value is written back to the field: a thickness of 3 becomes 1, and 0 becomes
    // 0.01.
    outlineThickness = engine::Clamp(outlineThickness, kThinnestOutline, kThickestOutline);
    ValidateComponents();
    // Must follow ValidateComponents, which sets the renderers used here, and precede the
    // builders, which dereference both meshes.
    EnsureMeshesAreNotNull();
    switch (shapeType) {
        case ShapeType::Circle: return UpdateCircleMesh();
        case ShapeType::Polygon: return UpdatePolyMesh();
        case ShapeType::Box: return UpdateBoxMesh();
    }
}

void ShapeTool::SetTheme(engine::Color fillColor, engine::Color outlineColor, MaterialPtr fillMat,
                         MaterialPtr outlineMat, float thickness, bool lineOnlyOutline) {
    // The parameters hide the fields of the same name, hence `this->`.
    this->fillColor = fillColor;
    this->outlineColor = outlineColor;
    fillMaterial = std::move(fillMat);
    outlineMaterial = std::move(outlineMat);
    outlineThickness = thickness;
    this->lineOnlyOutline = lineOnlyOutline;
    UpdateMesh();
}

// The materials go to the renderers and not to the fields that the parameters hide. The next
// UpdateMesh therefore puts the field's fill material back, while an outline material that is set
// here stays.
void ShapeTool::SetMaterials(MaterialPtr fillMaterial, int fillSortingOrder, MaterialPtr outlineMaterial,
                             int outlineSortingOrder) {
    // Comes first because it fills in `mr` and `outlineMR`, and because it sets the fill material
    // itself, which would undo the line below.
    ValidateComponents();
    mr->SetMaterial(std::move(fillMaterial));
    mr->sortingOrder = fillSortingOrder;
    outlineMR->SetMaterial(std::move(outlineMaterial));
    outlineMR->sortingOrder = outlineSortingOrder;
}

void ShapeTool::SetStencilID(int id) {
    if (!object().IsActiveInTree()) return;
    // UpdateMesh is what fills in `mr` when nothing has been built yet. Without a material the
    // call does nothing.
    if (!mr) UpdateMesh();
    if (mr->SharedMaterial()) mr->OwnMaterial()->SetFloat(engine::kStencilMark, static_cast<float>(id));
}

// Goes by the present shapeType, so after a change of type the collider is not ready until
// UpdateMesh has run.
engine::Ref<engine::Collider2D> ShapeTool::ShapeCollider() const {
    if (shapeType == ShapeType::Circle) return circleCollider;
    if (shapeType == ShapeType::Polygon) return polyCollider;
    return boxCollider;
}

// Reads sizes as they stand; the minimums reach the fields only through the builders. A polygon is
// sampled as finely as its mesh, not as its collider.
ShapeTool::Points ShapeTool::GetShape() {
    if (shapeType == ShapeType::Circle) return MeshUtil::GetCircleShape(circleRadius, circleSegments, pivot);
    if (shapeType == ShapeType::Polygon) return GetPolyShape(meshResolution);
    return MeshUtil::GetBoxShape(boxSize, pivot);
}

void ShapeTool::ValidateComponents() {
    MeshAssets::Utility::EnsureComponent(true, object(), mr);
    mf = mr;
    mr->SetMaterial(fillMaterial);
    ValidateOutline();
    MatchCollider(shapeType == ShapeType::Polygon, object(), polyCollider);
    MatchCollider(shapeType == ShapeType::Circle, object(), circleCollider);
    MatchCollider(shapeType == ShapeType::Box, object(), boxCollider);
}

void ShapeTool::ValidateOutline() {
    // A stored outline counts only while it hangs directly under this object. Otherwise the child
    // named "Outline" is looked up instead.
    const bool isChild = outlineMF && outlineMF->object().Parent().Get() == &object();
    const engine::Ref<engine::Object> outline =
        MeshAssets::Utility::EnsureTransform("Outline", isChild ? outlineMF->object() : object().FindChild("Outline"),
                                             object(), {0, 0, kOutlineZ}, /*addUnselect=*/true);
    outlineMF = outlineMR = outline->GetOrAddComponent<engine::MeshRenderer>();
    // Only an empty renderer takes the field's material, so that a rebuild leaves one from
    // SetMaterials in place.
    if (!outlineMR->SharedMaterial()) outlineMR->SetMaterial(outlineMaterial);
}

// An inactive object gets new empty meshes on every call, even if it has some, so the builders
// then never write into the meshes it held before.
void ShapeTool::EnsureMeshesAreNotNull() {
    for (const engine::Ref<engine::MeshRenderer>& renderer : {mf, outlineMF}) {
        if (renderer->GetMesh() && object().IsActiveInTree()) continue;
        renderer->SetMesh(std::make_shared<engine::Mesh>(engine::Geometry()));
    }
}

void ShapeTool::UpdateBoxMesh() {
    // Each side is raised on its own, so a box that is too thin keeps its length.
    boxSize = glm::max(boxSize, MeshUtil::kSmallestBoxSide);
    MeshUtil::GetBoxMeshes(boxSize, pivot, fillColor, outlineColor, *mf->GetMesh(), *outlineMF->GetMesh(),
                           outlineThickness, meshType, lineOnlyOutline);
    boxCollider->size = boxSize;
    boxCollider->offset = pivot;
}

void ShapeTool::UpdateCircleMesh() {
    circleRadius = std::max(circleRadius, MeshUtil::kSmallestRadius);
    circleSegments = std::max(circleSegments, MeshUtil::kFewestSegments);
    MeshUtil::UpdateCircleMeshes(*mf->GetMesh(), circleRadius, circleSegments, pivot, fillColor, outlineMF->GetMesh(),
                                 outlineThickness, outlineColor, meshType, lineOnlyOutline);
    circleCollider->radius = circleRadius;
    circleCollider->offset = pivot;
}

void ShapeTool::UpdatePolyMesh() {
    // Sampled once, so that fill and outline share the same points.
    const Points shape = GetPolyShape(meshResolution);
    engine::Mesh& fill = *mf->GetMesh();
    // The tight type passes a minimum angle of 20; the other two differ only in the flag.
    if (meshType == MeshType::AdvancedTight) {
        MeshUtil::GetDelauneyTriangulatedMesh(fill, shape, 0, kTightMinimumAngle);
    } else {
        MeshUtil::GetDelauneyTriangulatedMesh(fill, shape, meshType == MeshType::Advanced);
    }
    MeshUtil::AddColorToMesh(fill, fillColor);

    if (lineOnlyOutline) {
        // The returned mesh can be ignored because the one passed in is never null here and is
        // refilled in place. The final 1 makes the texture repeat about once per unit of length.
        OutlinerTool::GetSplitOutlineMesh(shape, outlineThickness, outlineMF->GetMesh(), outlineColor, 1);
    } else {
        OutlinerTool::NewOulineMeshAlgo(shape, outlineThickness, outlineMF->GetMesh(), outlineColor);
    }
    // The collider has its own resolution and may be coarser than the drawing: at 2, each curved
    // edge becomes a straight chord.
    polyCollider->path = GetPolyShape(colliderResolution);
}

}  // namespace game
