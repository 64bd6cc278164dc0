#pragma once

#include <chrono>
#include <vector>

#include "engine/data/data.h"
#include "engine/render/graphics_context.h"
#include "engine/world.h"

namespace playtest {

/// Steps a world, and keeps how long each frame's logic and each drawn frame took.
class FrameTimer {
public:
    /// Attaches `graphics` to the world, with a clock on either side of its drawing.
    FrameTimer(engine::World& world, engine::GraphicsContext& graphics);

    void Step(bool draw);
    void AddTo(engine::Data& summary) const;

private:
    using Clock = std::chrono::steady_clock;

    engine::World& world;
    engine::GraphicsContext& graphics;
    const Clock::time_point runStart = Clock::now();
    Clock::time_point drawStart;
    Clock::duration drawTime{};
    std::vector<float> logicMs;
    std::vector<float> frameMs;
    float slowestLoadMs = 0;  ///< Of the frames in which one level replaced another.
    int mostDrawCalls = 0;
    int mostTriangles = 0;
};

}  // namespace playtest
