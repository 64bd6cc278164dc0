/*
 * Binds string keys to the members of the two structs that hold a particle system's settings.
 * ParticleSystem holds both, as its `birth` and `look` fields. Births draw from the first, and
 * ParticleQuad reads most of the second.
 */
#include "engine/particles/particle_def.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

void ParticleBirth::Describe(Schema<ParticleBirth>& schema) {
    schema.Field("shape", &ParticleBirth::shape);
    schema.Field("extent", &ParticleBirth::extent);
    schema.Field("direction", &ParticleBirth::direction);
    schema.Field("spread", &ParticleBirth::spread);
    schema.Field("speed", &ParticleBirth::speed);
    schema.Field("lifetime", &ParticleBirth::lifetime);
    schema.Field("size", &ParticleBirth::size);
    schema.Field("angle", &ParticleBirth::angle);
    schema.Field("spin", &ParticleBirth::spin);
    // Left empty, it leaves a particle the colour it was emitted with.
    schema.Field("colors", &ParticleBirth::colors);
}

void ParticleLook::Describe(Schema<ParticleLook>& schema) {
    schema.Field("texture", &ParticleLook::texture);
    schema.Field("material", &ParticleLook::material);
    schema.Field("facing", &ParticleLook::facing);
    schema.Field("sizeOverLife", &ParticleLook::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleLook::alphaOverLife);
    // Above 0 it also overrides a particle's own angle, as the quad then follows the path.
    schema.Field("stretch", &ParticleLook::stretch);
    schema.Field("flutter", &ParticleLook::flutter);
    schema.Field("order", &ParticleLook::order);
}

}  // namespace engine
