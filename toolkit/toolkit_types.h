/*
 * Declares the function that adds the toolkit's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddToolkitTypes(engine::TypeRegistry& types);

}  // namespace game
