/*
 * Plays one finger by queueing pointer input and running game frames until each gesture is over,
 * so every gesture returns only after the game has moved on. The position carries over between
 * calls: a drag starts where the last press or move ended.
 */
#include "tools/playtest/hand.h"

#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/time.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::time::kRealFrameTime;

constexpr float kFastest = 1.5f;  ///< Screen widths per second.
constexpr float kTapSeconds = 0.08f;
constexpr float kLiftSeconds = 0.12f;

Vec2 OnScreen(Vec2 point) {
    return glm::clamp(point, Vec2(0), Vec2(engine::screen::Size() - 1));
}

engine::InputQueue& Pointer() {
    return engine::Service<engine::InputQueue>();
}

}  // namespace

void Hand::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

// Tests before every frame and once more at the end, so with zero seconds it still checks once,
// without running a frame.
bool Hand::WaitUntil(const Condition& holds, float seconds) {
    for (float waited = 0; waited < seconds; waited += kRealFrameTime) {
        if (holds()) return true;
        frame();
    }
    return holds();
}

void Hand::Press(Vec2 point) {
    position = OnScreen(point);
    Pointer().Press(position);
    Wait(kTapSeconds);
}

void Hand::Release() {
    Pointer().Release(position);
    Wait(kLiftSeconds);
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

// The target is clamped here as in StepTowards; otherwise a point off the screen would never be
// reached and the loop would not end.
void Hand::DragTo(Vec2 point) {
    while (position != OnScreen(point)) StepTowards(point);
}

// The path goes on with time even if the finger lags behind, since its speed is capped.
bool Hand::Follow(const std::function<Vec2(float)>& path, const Condition& isDone, float seconds) {
    for (float elapsed = 0; elapsed < seconds && !isDone(); elapsed += kRealFrameTime) StepTowards(path(elapsed));
    return isDone();
}

void Hand::StepTowards(Vec2 point) {
    // The longest move in one frame: on a screen 1000 wide, a frame of 1/60 second would allow 25
    // pixels.
    const float reach = kFastest * static_cast<float>(engine::screen::Width()) * kRealFrameTime;
    position = engine::MoveTowards(position, OnScreen(point), reach);
    Pointer().Move(position);
    frame();
}

}  // namespace playtest
