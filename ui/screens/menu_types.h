#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The screens around the levels: unlocks, the map, the level list, sales, rating and the campaign view.
void AddMenuTypes(engine::TypeRegistry& types);

}  // namespace game
