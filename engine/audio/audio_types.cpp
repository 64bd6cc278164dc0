/*
 * Adds the audio components to the registry that the caller passes in.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void AddAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioSource>();
}

}  // namespace engine
