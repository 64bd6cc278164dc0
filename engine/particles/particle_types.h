/*
 * Declares the call that adds the particle components to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddParticleTypes(TypeRegistry& types);

}  // namespace engine
