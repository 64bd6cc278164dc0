/*
 * Declares the one call that registers the screens' component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddScreenTypes(engine::TypeRegistry& types);

}  // namespace game
