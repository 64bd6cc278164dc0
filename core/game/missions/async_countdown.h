#pragma once

#include <string>

#include "engine/device/wall_clock.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// A countdown on the wall clock, so it runs on while the game is closed. Times are seconds.
struct AsyncCountdown {
    static void Describe(engine::Schema<AsyncCountdown>& schema);

    AsyncCountdown() = default;
    explicit AsyncCountdown(float duration) { SetCountdown(duration); }

    /// Now, when no end is set or it cannot be read.
    engine::DateTime endTime() const;
    void SetEndTime(engine::DateTime time);

    void SetCountdown(float duration);
    void ChangeTime(float timeToAdd);

    /// Negative once the end has passed.
    float TimeLeft() const;
    float TimeLeftNormalized() const;
    engine::TimeSpan TimeSpanLeft() const;
    bool IsDone() const;

    float totalDuration = 0;
    std::string endTimeTick;
};

}  // namespace game
