#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The components that only show what happens at the table. Nothing in the game's rules depends on them.
void AddPresentationTypes(engine::TypeRegistry& types);

}  // namespace game
