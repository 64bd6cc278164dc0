/*
 * Exposes UI type registration, forward-declaring the registry because a reference needs no full
 * definition.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddUiTypes(engine::TypeRegistry& types);

}  // namespace game
