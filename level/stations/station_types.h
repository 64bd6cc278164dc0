/*
 * Declares the call that registers the component types of the stations.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddStationTypes(engine::TypeRegistry& types);

}  // namespace game
