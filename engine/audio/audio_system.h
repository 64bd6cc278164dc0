#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class Transform;

/// At the end of each frame, tells the device what the sources have become, and moves them on.
class AudioSystem : public Tracked {
public:
    AudioSystem();

    void Add(AudioSource& source);
    void Add(AudioListener& listener);

private:
    void Update();
    /// Copies of one clip that begin together add up in step, as one sound played so many times as loud. Each gets
    /// the share that leaves them as loud as that many things sounding apart.
    void ShareUnisons();
    const Transform* FindEars();

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
};

}  // namespace engine
