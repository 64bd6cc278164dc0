/*
 * Adds the particle system and its interface graphic to the type registry in one call.
 */
#include "engine/particles/particle_types.h"

#include "engine/assets/type_registry.h"
#include "engine/particles/particle_graphic.h"
#include "engine/particles/particle_system.h"

namespace engine {

void AddParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem, ParticleGraphic>();
}

}  // namespace engine
