/*
 * Declares the call that registers the shop's component types.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace game {

void AddShoppingTypes(engine::TypeRegistry& types);

}  // namespace game
