#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void AddUiFrameworkTypes(engine::TypeRegistry& types);

}  // namespace game
