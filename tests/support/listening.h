#pragma once

#include <glm/exponential.hpp>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/service.h"

/// The root mean square of the left and the right channel over the recorder's next `seconds`.
inline engine::Vec2 RecordLevel(float seconds) {
    const std::vector<float> samples = engine::Service<engine::AudioDevice>().Record(seconds);
    engine::Vec2 sum;
    for (std::size_t i = 0; i < samples.size(); ++i) sum[static_cast<int>(i % 2)] += samples[i] * samples[i];
    return glm::sqrt(sum * (2.0f / static_cast<float>(samples.size())));
}
