#pragma once

#include "engine/assets/type_registry.h"

namespace engine {

/// Lets data name the engine's own components and assets.
void AddEngineTypes(TypeRegistry& types);

}  // namespace engine
