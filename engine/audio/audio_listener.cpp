/*
 * Each enabling puts the listener last in the system's list, ahead of earlier ones.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/base/service.h"

namespace engine {

void AudioListener::OnEnabled() {
    Service<AudioSystem>().Add(*this);
}

}  // namespace engine
