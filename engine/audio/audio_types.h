/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddAudioTypes(TypeRegistry& types);

}  // namespace engine
