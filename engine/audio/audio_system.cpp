/*
 * Once a frame, in the audio phase, drops stopped sources, picks the ears, then sounds and
 * advances each source left. Sources and listeners add themselves when played or enabled, and
 * leave the lists during the update.
 */
#include "engine/audio/audio_system.h"

#include <cmath>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/service.h"
#include "engine/scene/phase.h"

namespace engine {
namespace {

template <class T>
void MoveToEnd(std::vector<Ref<T>>& list, T& item) {
    // Erasing first keeps one entry for each item, so a source played twice is not advanced twice
    // a frame.
    std::erase(list, Ref(item));
    list.emplace_back(item);
}

}  // namespace

AudioSystem::AudioSystem() {
    OnPhase(Phase::Audio).Subscribe(this, &AudioSystem::Update);
}

void AudioSystem::Add(AudioSource& source) {
    MoveToEnd(sources, source);
}

void AudioSystem::Add(AudioListener& listener) {
    MoveToEnd(listeners, listener);
}

void AudioSystem::Update() {
    // Paused sources stay, since Sound still has to bring their voices to a halt.
    std::erase_if(sources, [](const auto& source) { return !source || source->state == AudioSource::State::Stopped; });
    const Transform* ears = FindEars();
    AudioDevice* device = FindService<AudioDevice>();
    if (device) {
        device->SetMasterGain(ears ? 1 : 0);
        // Must come before Sound, which hands out voices: a source that has one no longer counts
        // as starting.
        ShareUnisons();
    }
    for (const Ref<AudioSource>& source : sources) {
        if (device) source->Guarded([&] { source->Sound(*device, ears); });
        source->Advance();
    }
}

void AudioSystem::ShareUnisons() {
    const auto isStarting = [](const AudioSource& source) { return source.IsPlaying() && !source.voice; };
    std::map<const AudioClip*, int> copies;
    for (const Ref<AudioSource>& source : sources) {
        if (isStarting(*source)) ++copies[source->clip.get()];
    }
    for (const Ref<AudioSource>& source : sources) {
        // Four copies get 1 / sqrt(4) = 0.5 each.
        if (isStarting(*source)) source->unison = 1 / std::sqrt(static_cast<float>(copies[source->clip.get()]));
    }
}

const Transform* AudioSystem::FindEars() {
    std::erase_if(listeners, [](const auto& listener) { return !listener || !listener->IsActiveAndEnabled(); });
    return listeners.empty() ? nullptr : &listeners.back()->transform();
}

}  // namespace engine
