/*
 * Exposes one operation by name, which plays the clip it is given at the object's place in the
 * world.
 */
#include "level/presentation/sound_cue.h"

#include "core/game/audio/sound_manager.h"
#include "engine/assets/describe.h"

namespace game {

void SoundCue::Describe(engine::Schema<SoundCue>& schema) {
    schema.Operation("PlaySound", &SoundCue::PlaySound);
}

void SoundCue::PlaySound(const std::string& clipName) {
    SoundManager::PlaySound(clipName, transform().Position());
}

}  // namespace game
