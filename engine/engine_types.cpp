#include "engine/engine_types.h"

#include "engine/assets/project_settings.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
}

}  // namespace engine
