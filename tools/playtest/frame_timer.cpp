/*
 * Times each step of the world and sums the run up at the end. Callbacks around the drawing
 * measure its share, which Step takes off to get the logic time; a drawn frame is also timed
 * whole, with its presentation. AddTo turns the collected samples into percentiles and peaks.
 */
#include "tools/playtest/frame_timer.h"

#include <sys/resource.h>

#include "core/game/manager/game_manager.h"
#include "engine/base/service.h"
#include "engine/host/allocator.h"
#include "engine/render/device.h"
#include "engine/scene/phase.h"
#include "level/level.h"

namespace playtest {
namespace {

using Milliseconds = std::chrono::duration<float, std::milli>;

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// Takes a copy because nth_element reorders it. The position is rounded down, so 200 samples at 99
// percent pick index 198; `percent` must stay below 100.
double Percentile(std::vector<float> values, std::size_t percent) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    std::ranges::nth_element(values, nth);
    return Rounded(*nth);
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes.
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace

FrameTimer::FrameTimer(engine::World& world, engine::GraphicsContext& graphics) : world(world), graphics(graphics) {
    // The order of these three statements matters: drawing is attached between the two clocks, so
    // that they enclose it.
    engine::OnPhase(engine::Phase::Draw).Subscribe([this] { drawStart = Clock::now(); });
    graphics.Attach();
    engine::OnPhase(engine::Phase::Draw).Subscribe([this] { drawTime = Clock::now() - drawStart; });
}

void FrameTimer::Step(bool draw, const std::function<engine::Data()>& where) {
    const Clock::time_point start = Clock::now();
    // Cleared so that a step without drawing does not subtract the time of an earlier one.
    drawTime = {};
    // Kept only to compare addresses afterwards and never dereferenced, since the step may replace
    // the level. With no level before, the step does not count as a load.
    const game::Level* levelBefore = game::GameManager::CurrentLevel().Get();
    world.Step(draw);
    engine::ReturnLongFreedMemory();
    logicMs.push_back(Milliseconds(Clock::now() - start - drawTime).count());
    if (levelBefore && levelBefore != game::GameManager::CurrentLevel().Get()) {
        slowestLoadMs = std::max(slowestLoadMs, logicMs.back());
    }
    if (!draw) return;

    graphics.Present();
    frameMs.push_back(Milliseconds(Clock::now() - start).count());
    const engine::DrawStatistics drawn = engine::Service<engine::RenderDevice>().Statistics();
    // A tie keeps the earlier frame, and `where` is called only for a new record.
    if (drawn.drawCalls > mostDrawCalls) {
        mostDrawCalls = drawn.drawCalls;
        mostDrawsAt = where();
    }
    mostTriangles = std::max(mostTriangles, drawn.triangles);
}

void FrameTimer::AddTo(engine::Data& summary) const {
    summary.Set("wallSeconds", Rounded(std::chrono::duration<double>(Clock::now() - runStart).count()));
    summary.Set("peakRssMb", PeakMemoryMb());
    summary.Set("logicMsP99", Percentile(logicMs, 99));
    summary.Set("levelLoadMsMax", Rounded(slowestLoadMs));
    // Without a drawn frame the drawing figures are left out rather than given as zero.
    if (frameMs.empty()) return;
    summary.Set("frameMsP50", Percentile(frameMs, 50));
    summary.Set("frameMsP99", Percentile(frameMs, 99));
    summary.Set("mostDraws", mostDrawCalls);
    summary.Set("mostDrawsAt", mostDrawsAt);
    summary.Set("mostTriangles", mostTriangles);
}

}  // namespace playtest
