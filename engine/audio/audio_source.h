#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip. Whether it is playing, and where it is, follow the frames in real time and never the device.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// From the start, or on from a Pause. Does nothing without a clip, or while inactive or disabled.
    void Play();
    void Pause();
    void Stop();
    /// Also while a pitch of 0 holds it; not while paused.
    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip.
    float Time() const { return static_cast<float>(time); }

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return volume; }
    void SetVolume(float volume) { this->volume = volume; }
    float Pitch() const { return pitch; }
    void SetPitch(float pitch) { this->pitch = pitch; }
    /// 0 is flat; at 1 it is heard from its place, and softer from afar.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float blend) { spatialBlend = blend; }
    bool Loops() const { return loop; }
    void SetLoops(bool loops) { loop = loops; }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    // For the system.
    void Sound(AudioDevice& device, const Transform* ears);
    void Advance();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    bool loop = false;
    bool playOnEnable = false;

    State state = State::Stopped;
    double time = 0;
    std::optional<AudioDevice::Voice> voice;
    float unison = 1;  ///< Its share of the strength of the copies of its clip that began in the same frame.
};

}  // namespace engine
