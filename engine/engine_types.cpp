#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/project_settings.h"

namespace engine {

void AddEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
    AddAnimationTypes(types);
}

}  // namespace engine
