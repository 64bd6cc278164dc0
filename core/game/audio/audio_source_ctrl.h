#pragma once

#include "core/game/audio/audio_data.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"

namespace game {

/// One pooled source of the SoundManager: busy while its object is active. Callers hold a SoundHandle instead.
class AudioSourceCtrl : public engine::Component {
public:
    void PlaySound(const AudioData& data, float volume, float pitch, engine::Action onStoppedSound);
    void PlayLooping(const AudioData& data, float volume, float pitch);
    void StopSound();
    bool IsDonePlaying() const { return !audioSource().IsPlaying(); }
    /// Tells one play from the next.
    int EndedPlays() const { return endedPlays; }

    void SetPitch(float normalizedPitch);
    void SetVolume(float volume);
    void StorePitchAndZero();
    void ResumePitch();

    engine::AudioSource& audioSource() const;

private:
    void OnFrame() override;

    void Begin(const AudioData& data, float volume, float pitch, bool loops);
    void FollowMuting();

    mutable engine::Ref<engine::AudioSource> _audioSource;
    engine::Vec2 pitchLimits{1};
    float maxVolume = 1;      ///< What the play started with.
    float currentVolume = 1;  ///< What it was last set to.
    engine::Action onStoppedSound;
    float storedPitch = 1;
    bool isPaused = false;
    bool isMuted = false;
    float mutedVolume = 0;  ///< What it gets back when the muting ends.
    int endedPlays = 0;

    // Nothing reads this.
    float clipLenght = 0;  ///< Seconds, of the last one-shot.
};

}  // namespace game
