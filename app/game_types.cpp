#include "app/game_types.h"

#include "engine/assets/type_registry.h"

namespace game {

void AddGameTypes() {
    [[maybe_unused]] auto& types = engine::Service<engine::TypeRegistry>();
}

}  // namespace game
