/*
 * Declares the single call that registers all beauty types.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace game {

void AddBeautyTypes(engine::TypeRegistry& types);

}  // namespace game
