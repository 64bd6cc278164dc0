#pragma once

#include <glm/exponential.hpp>
#include <string>
#include <vector>

#include "core/game/audio/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/base/service.h"

/// The root mean square of the left and the right channel over the recorder's next `seconds`.
inline engine::Vec2 RecordLevel(float seconds) {
    const std::vector<float> samples = engine::Service<engine::AudioDevice>().Record(seconds);
    engine::Vec2 sum;
    for (std::size_t i = 0; i < samples.size(); ++i) sum[static_cast<int>(i % 2)] += samples[i] * samples[i];
    return glm::sqrt(sum * (2.0f / static_cast<float>(samples.size())));
}

/// The names of the sound manager's busy sources, in the order of its pool.
inline std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const auto& source : game::SoundManager::Instance()->object().Children()) {
        if (source->IsActive()) names.push_back(source->Name());
    }
    return names;
}
