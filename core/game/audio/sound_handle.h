#pragma once

#include "engine/base/ref.h"

namespace game {

class AudioSourceCtrl;

/// One play of a sound. Once that has ended, or if it never began, the handle is false and does nothing, whatever
/// its pooled source goes on to play.
class SoundHandle {
public:
    SoundHandle() = default;
    /// Of what `source` is playing now.
    explicit SoundHandle(AudioSourceCtrl& source);

    explicit operator bool() const { return Source() != nullptr; }

    void StopSound() const;
    /// 0..1 across the sound's pitch limits.
    void SetPitch(float normalizedPitch) const;
    /// As a share of the volume that it started with.
    void SetVolume(float volume) const;

    /// Null once the play has ended.
    AudioSourceCtrl* Source() const;

private:
    engine::Ref<AudioSourceCtrl> source;
    int play = 0;
};

}  // namespace game
