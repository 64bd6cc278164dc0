/*
 * Update takes the scaled step off the time left, raises the done event at 0 or below, then
 * repeats or pauses. The update action comes last, even in the step that finishes.
 */
#include "core/framework/timing/timer.h"

#include "engine/scene/time.h"

namespace game {

Timer::Timer(float aTime, TimerSetting aTimerSetting, engine::Action aDoneAction, engine::Action aOnUpdate) {
    Init(aTime, aTimerSetting, std::move(aDoneAction), std::move(aOnUpdate));
}

void Timer::Init(float aTime, TimerSetting aTimerSetting, engine::Action aDoneAction, engine::Action aOnUpdate) {
    SetTime(aTime);
    timerSetting = aTimerSetting;
    onDone.Clear();
    AddOnDoneAction(std::move(aDoneAction));
    onUpdate = std::move(aOnUpdate);
    shouldUpdate = true;
    multiplier = 1;
}

void Timer::Update() {
    if (!shouldUpdate) return;
    const float step = updateType == UpdateType::Physics ? engine::time::kPhysicsStepTime : engine::time::FrameTime();
    time -= step * multiplier;
    if (time <= 0) {
        onDone.Raise();
        if (timerSetting == TimerSetting::Repeat) {
            // What was overshot is dropped: each round starts from the full time.
            time = startTime;
        } else {
            Pause();
        }
    }
    if (onUpdate) onUpdate();
}

void Timer::Restart() {
    shouldUpdate = true;
    time = startTime;
}

// Both grow, so the time gone by stays: 1 left of 4 plus 2 becomes 3 left of 6.
void Timer::AddTime(float aTimeToAdd) {
    startTime += aTimeToAdd;
    time += aTimeToAdd;
}

}  // namespace game
