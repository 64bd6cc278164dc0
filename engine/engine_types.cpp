/*
 * Registers the project settings directly and passes the same registry to one function for each
 * engine area, which adds that area's types.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/audio_types.h"
#include "engine/gui/gui_types.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/physics2d/physics2d_types.h"
#include "engine/render/render_types.h"

namespace engine {

// Call it before loading data that names these types. A new engine area needs its own call here.
void AddEngineTypes(TypeRegistry& types) {
    types.Add<ProjectSettings>();
    AddRenderTypes(types);
    AddPhysicsTypes(types);
    AddPhysics2DTypes(types);
    AddParticleTypes(types);
    AddAnimationTypes(types);
    AddGuiTypes(types);
    AddAudioTypes(types);
}

}  // namespace engine
