/*
 * Plays one sound at a time on its object's audio source. Begin sets the source up and activates
 * the object, OnFrame follows the muting of loops and watches for the end, and StopSound
 * deactivates the object again. Volume and pitch set while muted or paused are stored and applied
 * later.
 */
#include "core/game/audio/audio_source_ctrl.h"

#include "core/game/audio/sound_manager.h"
#include "engine/audio/audio_clip.h"

namespace game {

void AudioSourceCtrl::PlaySound(const AudioData& data, float volume, float pitch, engine::Action onStoppedSound) {
    Begin(data, volume, pitch, false);
    clipLenght = data.clip->Length();
    this->onStoppedSound = std::move(onStoppedSound);
}

void AudioSourceCtrl::PlayLooping(const AudioData& data, float volume, float pitch) {
    Begin(data, volume, pitch, true);
}

void AudioSourceCtrl::StopSound() {
    ++endedPlays;
    isPaused = false;
    // Emptied before the call, so a callback that leads back here does not run twice. It runs
    // while the source is not yet stopped.
    if (const engine::Action callback = std::exchange(onStoppedSound, nullptr)) callback();
    audioSource().Stop();
    object().SetActive(false);
}

void AudioSourceCtrl::SetPitch(float normalizedPitch) {
    // With limits of 0.8 and 1.2, a pitch of 0.25 gives 0.9.
    storedPitch = engine::Lerp(pitchLimits.x, pitchLimits.y, normalizedPitch);
    if (!isPaused) audioSource().SetPitch(storedPitch);
}

void AudioSourceCtrl::SetVolume(float volume) {
    currentVolume = maxVolume * volume;
    if (isMuted) {
        mutedVolume = currentVolume;
    } else {
        audioSource().SetVolume(currentVolume);
    }
}

void AudioSourceCtrl::StorePitchAndZero() {
    isPaused = true;
    audioSource().SetPitch(0);
}

void AudioSourceCtrl::ResumePitch() {
    isPaused = false;
    audioSource().SetPitch(storedPitch);
}

engine::AudioSource& AudioSourceCtrl::audioSource() const {
    if (!_audioSource) _audioSource = object().GetComponent<engine::AudioSource>();
    return *_audioSource;
}

void AudioSourceCtrl::OnFrame() {
    FollowMuting();
    if (IsDonePlaying()) StopSound();
}

void AudioSourceCtrl::Begin(const AudioData& data, float volume, float pitch, bool loops) {
    engine::AudioSource& source = audioSource();
    source.SetClip(data.clip);
    source.SetSpatialBlend(data.spatialBlend);
    source.SetLoops(loops);
    maxVolume = data.volume * volume;
    // Cleared before SetVolume, which would otherwise only store the volume and leave the source
    // silent. A loop begun under muting is silenced by the next FollowMuting.
    isMuted = false;
    SetVolume(1);
    pitchLimits = data.pitchLimits;
    // Needs the new pitchLimits, so it comes after them.
    SetPitch(pitch);

    object().SetName(data.clipName);
    object().SetActive(true);
    source.Play();
}

void AudioSourceCtrl::FollowMuting() {
    engine::AudioSource& source = audioSource();
    // Goes on only for a loop whose state differs from the manager's, so the volume is saved once
    // on muting and not overwritten with 0 in later frames.
    if (!source.Loops() || isMuted == SoundManager::MuteLoopingSounds()) return;

    isMuted = !isMuted;
    if (isMuted) mutedVolume = source.Volume();
    source.SetVolume(isMuted ? 0 : mutedVolume);
}

}  // namespace game
