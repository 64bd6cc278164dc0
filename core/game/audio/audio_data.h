#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

namespace game {

/// A row of the sound table or the music table.
struct AudioData {
    static void Describe(engine::Schema<AudioData>& schema);

    std::string clipName;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;
    float spatialBlend = 0;       ///< 0 is flat, 1 positional.
    engine::Vec2 pitchLimits{1};  ///< Lowest and highest.
};

}  // namespace game
