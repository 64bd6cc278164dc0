/*
 * Keeps a countdown as an end time in text form and works out what is left from the wall clock at
 * each call. Nothing ticks in between, so saving the two described fields is enough to resume it.
 */
#include "core/game/missions/async_countdown.h"

#include "engine/base/log.h"
#include "engine/data/schema.h"

namespace game {

void AsyncCountdown::Describe(engine::Schema<AsyncCountdown>& schema) {
    schema.Field("totalDuration", &AsyncCountdown::totalDuration);
    schema.Field("endTimeTick", &AsyncCountdown::endTimeTick);
}

engine::DateTime AsyncCountdown::endTime() const {
    return engine::DateTime::ParseTicks(endTimeTick).value_or(engine::wall_clock::Now());
}

void AsyncCountdown::SetEndTime(engine::DateTime time) {
    endTimeTick = std::to_string(time.ticks);
}

void AsyncCountdown::SetCountdown(float duration) {
    const engine::DateTime now = engine::wall_clock::Now();
    totalDuration = duration;
    SetEndTime(now + engine::TimeSpan::FromSeconds(duration));
    engine::log::Info("Start: {}", now.ToString());
    engine::log::Info("End: {}", endTime().ToString());
    engine::log::Info("TS: {}", (endTime() - now).ToString());
}

// Moves only the end and leaves totalDuration alone. With 300 of 600 seconds left, adding -120
// leaves 180 and a share of 0.3. Without a readable end, the time is added to now.
void AsyncCountdown::ChangeTime(float timeToAdd) {
    SetEndTime(endTime() + engine::TimeSpan::FromSeconds(timeToAdd));
}

float AsyncCountdown::TimeLeft() const {
    return static_cast<float>(TimeSpanLeft().Seconds());
}

// The share is not clamped: it turns negative after the end and passes 1 when time was added
// beyond the full length.
float AsyncCountdown::TimeLeftNormalized() const {
    // A damaged save can hold a running countdown without a length.
    const float share = totalDuration > 0 ? TimeLeft() / totalDuration : 0;
    engine::log::Info("TLN: {}", share);
    return share;
}

engine::TimeSpan AsyncCountdown::TimeSpanLeft() const {
    return endTime() - engine::wall_clock::Now();
}

bool AsyncCountdown::IsDone() const {
    // An end that cannot be read moves along with the clock and would never be passed.
    return !engine::DateTime::ParseTicks(endTimeTick) || TimeLeft() < 0;
}

}  // namespace game
