/*
 * Finds a sound's row by name, takes an idle source from a growing pool and starts it there, while
 * music has one looping source of its own. Sound calls pass through FindPlayable, which applies
 * the player's setting, and then GetSrc. PauseSounds, also called by the advertisement event,
 * freezes the active sources and the music; meanwhile PlaySound queues names, which Resume plays.
 * The pool and the music source are made in OnCreated, so that must run before any play.
 */
#include "core/game/audio/sound_manager.h"

#include "core/game/audio/audio_source_ctrl.h"
#include "core/game/player/player_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/strings.h"
#include "sdk/sdk.h"

namespace game {
namespace {

constexpr int kFirstPoolSize = 10;

struct LoopMuting {
    bool isOn = false;
};

// The first match wins if a name occurs twice. The pointer leads into the table itself, so it must
// not be kept across a change to that vector.
const AudioData* FindRow(const std::vector<AudioData>& table, std::string_view tableName, std::string_view clipName) {
    for (const AudioData& row : table) {
        if (engine::EqualsIgnoreCase(row.clipName, clipName)) return &row;
    }
    engine::log::Warning("No {} with name {}", tableName, clipName);
    return nullptr;
}

}  // namespace

void SoundManager::Describe(engine::Schema<SoundManager>& schema) {
    schema.Field("audioSourceTemplate", &SoundManager::audioSourceTemplate);
    schema.Field("clipData", &SoundManager::clipData);
    schema.Field("musicData", &SoundManager::musicData);
}

void SoundManager::PlaySound(std::string_view clipName, const engine::Vec3& pos, float volume, float pitch) {
    SoundManager& self = *Instance();
    if (self.soundPaused && PlayerData::SoundEnabled()) {
        // Only the name is kept, copied because the view may not outlive the call; the replay uses
        // the default position, volume and pitch.
        self.soundsToPlayOnResume.emplace_back(clipName);
    } else {
        PlaySoundReturn(clipName, pos, volume, pitch);
    }
}

SoundHandle SoundManager::PlaySoundReturn(std::string_view clipName, const engine::Vec3& pos, float volume, float pitch,
                                          engine::Action onStoppedSound) {
    SoundManager& self = *Instance();
    const AudioData* data = self.FindPlayable(clipName);
    if (!data) return {};
    AudioSourceCtrl& source = self.GetSrc();
    source.transform().SetPosition(pos);
    source.PlaySound(*data, volume, pitch, std::move(onStoppedSound));
    // The handle records the source's count of ended plays when it is built, so it is made after
    // the play has begun.
    return SoundHandle(source);
}

SoundHandle SoundManager::PlayLooping(std::string_view clipName, float volume, float pitch) {
    SoundManager& self = *Instance();
    const AudioData* data = self.FindPlayable(clipName);
    if (!data) return {};
    AudioSourceCtrl& source = self.GetSrc();
    source.PlayLooping(*data, volume, pitch);
    return SoundHandle(source);
}

void SoundManager::PlayMusic(std::string_view clipName) {
    if (!PlayerData::MusicEnabled()) return;
    const AudioData* data = Instance()->GetMusicData(clipName);
    if (!data || !data->clip) {
        // Returning here leaves the music source as it was, so a track that is already playing
        // goes on.
        engine::log::Info("No audioclip in musicData: {}", data ? data->clipName : "");
        return;
    }
    engine::AudioSource& music = *Instance()->musicSource;
    music.SetClip(data->clip);
    music.SetVolume(data->volume);
    music.Play();
}

void SoundManager::StopMusic() {
    Instance()->musicSource->Stop();
}

void SoundManager::PauseSounds(bool isPaused) {
    SoundManager& self = *Instance();
    // Set before Resume runs, because Resume calls PlaySound, which would queue the names again if
    // the flag were still on.
    self.soundPaused = isPaused;
    if (self.audioListener) self.audioListener->SetEnabled(!isPaused);
    isPaused ? self.Pause() : self.Resume();
}

bool SoundManager::MuteLoopingSounds() {
    return engine::Service<LoopMuting>().isOn;
}

void SoundManager::SetMuteLoopingSounds(bool mute) {
    // The flag lives in a service, apart from the manager, so neither accessor needs an
    // Instance().
    engine::Service<LoopMuting>().isOn = mute;
}

void SoundManager::OnCreated() {
    for (int i = 0; i < kFirstPoolSize; ++i) AddSource();
    musicSource = object().GetOrAddComponent<engine::AudioSource>();
    musicSource->SetLoops(true);
}

void SoundManager::OnStart() {
    audioListener = engine::FindComponent<engine::AudioListener>();
    sdk::Ads().onPauseGame.Subscribe(this, &SoundManager::PauseSounds);
}

const AudioData* SoundManager::GetClipData(std::string_view clipName) const {
    return FindRow(clipData, "clipData", clipName);
}

const AudioData* SoundManager::GetMusicData(std::string_view clipName) const {
    return FindRow(musicData, "musicData", clipName);
}

const AudioData* SoundManager::FindPlayable(std::string_view clipName) const {
    // The setting is checked first, so an unknown name gives no warning while sound is off.
    const AudioData* data = PlayerData::SoundEnabled() ? GetClipData(clipName) : nullptr;
    return data && data->clip ? data : nullptr;
}

// Reuses the first inactive source. If all are active, an eleventh joins the first ten and stays
// in the pool.
AudioSourceCtrl& SoundManager::GetSrc() {
    for (const engine::Ref<AudioSourceCtrl>& source : audioSources) {
        if (!source->object().IsActive()) return *source;
    }
    return AddSource();
}

AudioSourceCtrl& SoundManager::AddSource() {
    AudioSourceCtrl& source = *audioSources.emplace_back(engine::Instantiate(*audioSourceTemplate, object()));
    source.object().SetActive(false);
    return source;
}

void SoundManager::Pause() {
    for (const engine::Ref<AudioSourceCtrl>& source : audioSources) {
        if (source->object().IsActive()) source->StorePitchAndZero();
    }
    if (PlayerData::MusicEnabled()) musicSource->Pause();
}

void SoundManager::Resume() {
    // Sources frozen by the pause are resumed before the queued sounds start, so that ResumePitch
    // does not reach the new plays.
    for (const engine::Ref<AudioSourceCtrl>& source : audioSources) {
        if (source->object().IsActive()) source->ResumePitch();
    }
    // The exchange empties the queue before the loop, so PlaySound never appends to the list being
    // walked.
    for (const std::string& clipName : std::exchange(soundsToPlayOnResume, {})) PlaySound(clipName);
    if (PlayerData::MusicEnabled()) {
        musicSource->Play();
    } else {
        musicSource->Stop();
    }
}

}  // namespace game
