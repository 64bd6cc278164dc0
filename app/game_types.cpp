/*
 * Hands the engine's shared TypeRegistry to each module's registration function in turn;
 * GameWorld's constructor calls it, so the types are known before Start loads a scene.
 */
#include "app/game_types.h"

#include "beauty/beauty_types.h"
#include "core/core_types.h"
#include "engine/assets/type_registry.h"
#include "level/level_types.h"
#include "level/stations/station_types.h"
#include "toolkit/toolkit_types.h"
#include "ui/ui_types.h"

namespace game {

void AddGameTypes() {
    auto& types = engine::Service<engine::TypeRegistry>();
    AddCoreTypes(types);
    AddLevelTypes(types);
    AddStationTypes(types);
    AddUiTypes(types);
    AddBeautyTypes(types);
    AddToolkitTypes(types);
}

}  // namespace game
