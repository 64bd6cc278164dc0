#include "level/stations/station_types.h"

#include "engine/assets/type_registry.h"
#include "level/stations/slicer/sliceable.h"

namespace game {

void AddStationTypes(engine::TypeRegistry& types) {
    types.Add<Sliceable>();
}

}  // namespace game
