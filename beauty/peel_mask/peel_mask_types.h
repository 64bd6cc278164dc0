/*
 * Declares the one call that registers the peel-mask level's component types.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace game {

void AddPeelMaskTypes(engine::TypeRegistry& types);

}  // namespace game
