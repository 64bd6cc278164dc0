/*
 * Brings an object's components into line with its objectType and enableMovement. OnValueChanged
 * settles the flag, then the mover and its body, then the shape tool with its colours, collider
 * and layer. Both Ensure methods ask for the shape tool, so neither relies on the other having
 * run.
 */
#include "toolkit/objects/object_controller_base.h"

#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "toolkit/objects/object_movement_controller.h"
#include "toolkit/shapes/shape_tool.h"

namespace game {
namespace {

constexpr engine::Color kObstacleColor = engine::Color::Hex(0xFF0000);
constexpr float kOutlineThickness = 0.25f;

}  // namespace

void ObjectControllerBase::Describe(engine::Schema<ObjectControllerBase>& schema) {
    schema.Field("objectType", &ObjectControllerBase::objectType);
    schema.Field("enableMovement", &ObjectControllerBase::enableMovement);
    schema.Operation("OnValueChanged", &ObjectControllerBase::OnValueChanged);
}

void ObjectControllerBase::OnValueChanged() {
    // A trigger never moves, and EnsureMovementComponents reads the flag next.
    if (objectType == ObjectType::Trigger) enableMovement = false;
    EnsureMovementComponents();
    EnsureShapeTool();
}

void ObjectControllerBase::EnsureMovementComponents() {
    MeshAssets::Utility::EnsureComponent(enableMovement, object(), movementCtrl);
    if (enableMovement) {
        MeshAssets::Utility::EnsureComponent(true, object(), shapeTool);
        // The function keeps its own copy of the reference, taken now, so shapeTool has to be
        // filled first.
        movementCtrl->SetShapeFunc([tool = shapeTool] { return tool->GetShape(); });
    } else {
        // ObjectMovementController gives its object a body, so without a mover the body goes too.
        engine::DestroyComponent(object().GetComponent<engine::RigidBody2D>());
    }
}

void ObjectControllerBase::EnsureShapeTool() {
    MeshAssets::Utility::EnsureComponent(true, object(), shapeTool);
    const std::shared_ptr<engine::Material>& material = LevelAssets::Instance().shapeMaterial;
    shapeTool->overrideColorUI = true;
    shapeTool->SetTheme(objectType == ObjectType::Obstacle ? kObstacleColor : engine::kWhite, engine::kBlack, material,
                        material, kOutlineThickness, /*lineOnlyOutline=*/false);

    col = shapeTool->ShapeCollider();
    col->isTrigger = objectType == ObjectType::Trigger;
    object().SetLayer(engine::layers::Index(col->isTrigger ? "Trigger" : "Default"));
}

}  // namespace game
