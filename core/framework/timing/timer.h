#pragma once

#include "engine/base/event.h"

namespace game {

/// A countdown that runs only while its owner calls Update.
class Timer {
public:
    enum class TimerSetting { Once, Repeat };
    enum class UpdateType { Update, Physics };

    explicit Timer(float aTime, TimerSetting aTimerSetting = TimerSetting::Once, engine::Action aDoneAction = {},
                   engine::Action aOnUpdate = {});
    void Init(float aTime, TimerSetting aTimerSetting, engine::Action aDoneAction, engine::Action aOnUpdate);

    void Update();
    void Restart();
    void Pause() { shouldUpdate = false; }
    void Resume() { shouldUpdate = true; }

    bool IsPlaying() const { return shouldUpdate; }
    /// Never, for one that repeats.
    bool IsDone() const { return timerSetting == TimerSetting::Once && time <= 0; }
    /// 0 at the start and 1 at the end; above 1 after an overshoot.
    float GetNormalizedTime() const { return startTime == 0 ? 1 : 1 - time / startTime; }

    void SetMultiplier(float aMultiplier) { multiplier = aMultiplier; }
    void SetUpdateType(UpdateType aUpdateType) { updateType = aUpdateType; }
    void SetTime(float aTime) { startTime = time = aTime; }
    void AddTime(float aTimeToAdd);
    void AddOnDoneAction(engine::Action aDoneAction) { onDone.Subscribe(std::move(aDoneAction)); }

private:
    bool shouldUpdate = false;
    float startTime = 0;  ///< The whole duration, in seconds.
    float time = 0;       ///< What is left of it.
    float multiplier = 1;
    engine::Event<> onDone;
    engine::Action onUpdate;
    TimerSetting timerSetting = TimerSetting::Once;
    UpdateType updateType = UpdateType::Update;
};

}  // namespace game
