#pragma once

#include <chrono>
#include <functional>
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

    /// `where` names the place of a drawn frame; it is asked only of the frame with the most draws so far.
    void Step(bool draw, const std::function<engine::Data()>& where);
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
    engine::Data mostDrawsAt;
    int mostTriangles = 0;
};

}  // namespace playtest
