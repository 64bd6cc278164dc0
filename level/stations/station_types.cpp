/*
 * Puts the component classes of the cooking stations into the type registry that the caller passes
 * in. A new station component needs its header and its name added here before that registry can
 * know it from this call. Nothing is kept between calls, and no component is created.
 */
#include "level/stations/station_types.h"

#include "engine/assets/type_registry.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/blender/blender_ingredient.h"
#include "level/stations/blender/crush_controller.h"
#include "level/stations/blender/inside_blender.h"
#include "level/stations/blender/jar_guide.h"
#include "level/stations/blender/pouring_bottle.h"
#include "level/stations/cutting/cutting_board.h"
#include "level/stations/cutting/knife.h"
#include "level/stations/cutting/knife_free_move_test.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/grating/grating.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"
#include "level/stations/melting/spoon_liquid.h"
#include "level/stations/slicer/sliceable.h"

namespace game {

void AddStationTypes(engine::TypeRegistry& types) {
    types.Add<BlenderController, BlenderIngredient, CrushController, InsideBlender, JarGuide, PouringBottle>();
    // Sliceable has its header in the slicer folder, but is registered together with the cutting
    // types.
    types.Add<CuttingBoard, Knife, KnifeFreeMoveTest, PlayerControllerCutting, Sliceable>();
    types.Add<Grating, GratingController, MeltController, SpoonLiquid>();
}

}  // namespace game
