#pragma once

#include <cstdint>

/// Game time, in seconds. Scaled time follows the time scale; real time is the same frames without it.
namespace engine::time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kRealFrameTime = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStepTime = 0.02f;

/// The scaled length of this frame.
float FrameTime();
std::int64_t FrameCount();

// These stand still during a frame.
double Now();
double RealNow();
double PhysicsNow();
double RealPhysicsNow();

/// How far this frame lies between the last physics step and the next, in 0..1.
float PhysicsBlend();

float Scale();
/// Counts from the next frame.
void SetScale(float scale);

/// How often the host should draw, at most. Logic frames do not depend on it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the loop.
void BeginFrame();
/// Moves the physics clock one step on, if it lags the frame by that much.
bool BeginPhysicsStep();

}  // namespace engine::time
