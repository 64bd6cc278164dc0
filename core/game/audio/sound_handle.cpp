/*
 * Forwards calls to a pooled source for as long as that source is still on the play that the
 * handle was made for.
 */
#include "core/game/audio/sound_handle.h"

#include "core/game/audio/audio_source_ctrl.h"

namespace game {

SoundHandle::SoundHandle(AudioSourceCtrl& source) : source(source), play(source.EndedPlays()) {}

void SoundHandle::StopSound() const {
    if (AudioSourceCtrl* playing = Source()) playing->StopSound();
}

void SoundHandle::SetPitch(float normalizedPitch) const {
    if (AudioSourceCtrl* playing = Source()) playing->SetPitch(normalizedPitch);
}

void SoundHandle::SetVolume(float volume) const {
    if (AudioSourceCtrl* playing = Source()) playing->SetVolume(volume);
}

// A handle made at count 3 yields null from count 4 on, even if the source is busy again.
AudioSourceCtrl* SoundHandle::Source() const {
    return source && source->EndedPlays() == play ? source.Get() : nullptr;
}

}  // namespace game
