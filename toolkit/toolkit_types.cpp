/*
 * Adds the toolkit's types to the registry that the caller passes in, grouped by the part of the
 * toolkit they belong to. The template calls name the types themselves, so a new one needs both
 * its header included above and a place in one of these lists.
 */
#include "toolkit/toolkit_types.h"

#include "engine/assets/type_registry.h"
#include "toolkit/camera/camera_follow.h"
#include "toolkit/camera/camera_panner.h"
#include "toolkit/lines/line_controller.h"
#include "toolkit/lines/lines_controller.h"
#include "toolkit/movement/top_down_examples.h"
#include "toolkit/objects/object_controller_base.h"
#include "toolkit/objects/object_movement_controller.h"
#include "toolkit/objects/proximity_trigger.h"
#include "toolkit/path/line_tool.h"
#include "toolkit/road/collider_mesh_maker.h"
#include "toolkit/road/mesh_object.h"
#include "toolkit/road/road_mesh_maker.h"
#include "toolkit/shapes/shape_tool.h"

namespace game {

void AddToolkitTypes(engine::TypeRegistry& types) {
    types.Add<CameraFollow, CameraPanner>();
    types.Add<ShapeTool, ObjectControllerBase, ObjectMovementController, ProximityTrigger>();
    types.Add<MovementController, MovementPushController>();
    types.Add<PlayerControllerTopDownExample, EnemyControllerTopDownExample>();
    types.Add<LinesController, LineController>();
    types.Add<LineTool, RoadMeshMaker, ColliderMeshMaker, MeshObject>();
}

}  // namespace game
