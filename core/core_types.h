#pragma once

#include "engine/assets/type_registry.h"

namespace game {

/// Lets data name the components and assets of the framework and of the game's services.
void AddCoreTypes(engine::TypeRegistry& types);

}  // namespace game
