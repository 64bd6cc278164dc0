/*
 * Keeps a source's state and clip time by the frame clock and mirrors them onto a device voice.
 * Play only registers the source; the voice starts at the next Sound, and Advance then moves the
 * time on, device or not.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/describe.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/service.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Beyond it, a positional sound is half as loud at twice the distance.
constexpr float kFullVolumeDistance = 1;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("pitch", &AudioSource::pitch);
    schema.Field("spatialBlend", &AudioSource::spatialBlend);
    schema.Field("loop", &AudioSource::loop);
    schema.Field("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Only a playing source is rewound; a paused one keeps its time and voice.
    if (state == State::Playing) Stop();
    state = State::Playing;
    Service<AudioSystem>().Add(*this);
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Stop() {
    if (voice) Service<AudioDevice>().Stop(*voice);
    voice.reset();
    state = State::Stopped;
    time = 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != this->clip) Stop();
    this->clip = std::move(clip);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::Sound(AudioDevice& device, const Transform* ears) {
    AudioDevice::VoiceSettings settings{Clamp01(volume) * unison, IsPlaying() ? pitch : 0, loop, std::nullopt};
    if (spatialBlend > 0 && ears) {
        const Vec3 offset = Inverse(ears->Rotation()) * (transform().Position() - ears->Position());
        settings.direction = Lerp(kForward, Normalize(offset), spatialBlend);
        // At distance 4 and blend 0.5 the gain is scaled by Lerp(1, 0.25, 0.5) = 0.625.
        settings.gain *= Lerp(1, kFullVolumeDistance / std::max(Length(offset), kFullVolumeDistance), spatialBlend);
    }
    if (voice) {
        device.Adjust(*voice, settings);
    } else {
        // A source refused a voice tries again next frame, and joins at the time it has reached by
        // then.
        voice = device.Start(clip, Time(), settings);
    }
}

void AudioSource::Advance() {
    if (!IsPlaying()) return;
    time += std::max(pitch, 0.0f) * time::kRealFrameTime;
    if (loop) {
        // Keeps the overshoot: 2.01 s into a 2 s clip becomes 0.01.
        time = std::fmod(time, clip->Length());
    } else if (time >= clip->Length()) {
        // The voice is given up before Stop, which would otherwise silence its tail.
        if (voice) Service<AudioDevice>().LetFinish(*voice);
        voice.reset();
        Stop();
    }
}

}  // namespace engine
