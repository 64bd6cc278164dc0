/*
 * Declares the function that registers the makeover's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddMakeOverTypes(engine::TypeRegistry& types);

}  // namespace game
