#pragma once

#include <vector>

#include "engine/animation/animation_call.h"
#include "engine/animation/track.h"
#include "engine/assets/asset.h"

namespace engine {

/// Keyed properties and timed calls. A controller's state holds one, written in place or extending shared ones.
class AnimationClip : public Asset {
public:
    struct TimedCall {
        float time;
        AnimationCall call;
    };

    void Read(const Data& record);

    float length = 0;  ///< Seconds, above 0.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<TimedCall> events;  ///< In the order of their times.

private:
    void ReadTracks(const Data& properties, const Data& subject);
    void ReadEvent(const Data& event);
    void SettleLength(const Data& written);
};

}  // namespace engine
