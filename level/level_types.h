/*
 * Declares the single call that registers the level's types.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace game {

void AddLevelTypes(engine::TypeRegistry& types);

}  // namespace game
