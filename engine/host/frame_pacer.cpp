#include "engine/host/frame_pacer.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / time::kFramesPerSecond;

/// How late a further frame must be before it is caught up. Without this, a 60 Hz display that happens to refresh
/// just when frames fall due would show now two of them, now none.
constexpr double kSlack = kFrame / 2;

}  // namespace

FramePacer::Turn FramePacer::TakeTurn(double now, int drawsPerSecond) {
    if (now < nextFrameAt) return {};

    const double due = 1 + std::max(now - nextFrameAt - kSlack, 0.0) / kFrame;
    const bool isBehind = due > kMostFramesAtOnce;
    const int frames = isBehind ? kMostFramesAtOnce : static_cast<int>(due);
    nextFrameAt = isBehind ? now + kFrame : nextFrameAt + frames * kFrame;

    drawCredit += frames * std::min(drawsPerSecond, time::kFramesPerSecond);
    const bool draws = drawCredit >= time::kFramesPerSecond;
    drawCredit %= time::kFramesPerSecond;
    return {frames, draws};
}

}  // namespace engine
