#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_component.h"
#include "core/game/audio/audio_data.h"
#include "core/game/audio/sound_handle.h"
#include "core/game/audio/sound_names.h"

namespace engine {
class AudioListener;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays sounds and music by name, in any letter case, as far as the player's settings allow. A `pitch` runs from 0
/// to 1 across the sound's pitch limits.
class SoundManager : public SingletonLoad<SoundManager> {
public:
    using AudioData = game::AudioData;

    static void Describe(engine::Schema<SoundManager>& schema);

    /// During an advertisement it waits for the end of that.
    static void PlaySound(std::string_view clipName, const engine::Vec3& pos = {}, float volume = 1, float pitch = 0);
    /// `onStoppedSound` runs once, when the sound ends or is stopped; never if it did not begin.
    static SoundHandle PlaySoundReturn(std::string_view clipName, const engine::Vec3& pos = {}, float volume = 1,
                                       float pitch = 0, engine::Action onStoppedSound = {});
    static SoundHandle PlayLooping(std::string_view clipName, float volume = 1, float pitch = 0);
    static void PlayMusic(std::string_view clipName);
    static void StopMusic();

    /// Freezes everything around a full-screen advertisement.
    static void PauseSounds(bool isPaused);
    static bool MuteLoopingSounds();
    static void SetMuteLoopingSounds(bool mute);

    void Init() override {}

    std::vector<AudioData> clipData;
    std::vector<AudioData> musicData;

private:
    void OnCreated() override;
    void OnStart() override;

    /// Null, with a warning, for an unknown name.
    const AudioData* GetClipData(std::string_view clipName) const;
    const AudioData* GetMusicData(std::string_view clipName) const;
    /// Null as well when sound is off or the row has no clip.
    const AudioData* FindPlayable(std::string_view clipName) const;
    AudioSourceCtrl& GetSrc();
    AudioSourceCtrl& AddSource();
    void Pause();
    void Resume();

    engine::Ref<AudioSourceCtrl> audioSourceTemplate;
    std::vector<engine::Ref<AudioSourceCtrl>> audioSources;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioListener> audioListener;
    std::vector<std::string> soundsToPlayOnResume;
    bool soundPaused = false;
};

}  // namespace game
