/*
 * Derives the clocks from counters that BeginFrame and BeginPhysicsStep advance. Once BeginFrame
 * has moved the frame on, BeginPhysicsStep can be repeated until it returns false, which lets
 * physics catch up in fixed steps.
 */
#include "engine/scene/time.h"

#include "engine/base/service.h"
#include "engine/math/scalar.h"

namespace engine::time {
namespace {

constexpr double kFrame = 1.0 / kFramesPerSecond;
constexpr double kStep = 0.02;
constexpr double kRounding = 1e-9;
static_assert(static_cast<float>(kStep) == kPhysicsStepTime);

struct Clock {
    std::int64_t frames = 0;
    std::int64_t physicsSteps = 0;
    double scaledFrames = 0;  ///< Counting frames, not seconds, keeps whole seconds exact.
    double realPhysicsNow = 0;
    float frameTime = kRealFrameTime;
    float scale = 1;
    int targetFrameRate = kFramesPerSecond;
};

}  // namespace

float FrameTime() {
    return Service<Clock>().frameTime;
}
std::int64_t FrameCount() {
    return Service<Clock>().frames;
}

double Now() {
    return Service<Clock>().scaledFrames / kFramesPerSecond;
}
double RealNow() {
    return static_cast<double>(FrameCount()) * kFrame;
}
double PhysicsNow() {
    return static_cast<double>(Service<Clock>().physicsSteps) * kStep;
}
double RealPhysicsNow() {
    return Service<Clock>().realPhysicsNow;
}

// One frame in at scale 1, Now is 0.0167 and PhysicsNow 0, which gives about 0.83.
float PhysicsBlend() {
    return Clamp01(static_cast<float>((Now() - PhysicsNow()) / kStep));
}

float Scale() {
    return Service<Clock>().scale;
}
void SetScale(float scale) {
    // Negative scales become 0, so scaled time never runs backwards.
    Service<Clock>().scale = std::max(scale, 0.0f);
}

int TargetFrameRate() {
    return Service<Clock>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    Service<Clock>().targetFrameRate = std::max(framesPerSecond, 1);
}

void BeginFrame() {
    Clock& clock = Service<Clock>();
    ++clock.frames;
    clock.scaledFrames += clock.scale;
    clock.frameTime = kRealFrameTime * clock.scale;
}

bool BeginPhysicsStep() {
    // At scale 1, frame 1 is at 0.0167 and takes no step, while frame 2 at 0.0333 takes one. The
    // rounding lets the fifth step fall on frame 6, at 0.1, despite floating-point error.
    if (PhysicsNow() + kStep > Now() + kRounding) return false;
    Clock& clock = Service<Clock>();
    ++clock.physicsSteps;
    // Turns the scaled lag into real time: at scale 0.5, a lag of 0.005 becomes 0.01. The max
    // avoids dividing by zero at scale 0.
    clock.realPhysicsNow = RealNow() - (Now() - PhysicsNow()) * kFrame / std::max<double>(clock.frameTime, kRounding);
    return true;
}

}  // namespace engine::time
