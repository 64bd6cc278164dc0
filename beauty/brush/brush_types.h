/*
 * Declares the one call that registers the brush's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddBrushTypes(engine::TypeRegistry& types);

}  // namespace game
