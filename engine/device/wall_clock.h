#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static TimeSpan FromSeconds(double seconds);
    double Seconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    /// As "-1:02:03": hours, minutes and seconds.
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t ticks = 0;
};

/// A local date and time. It starts as the earliest: midnight on 1 January of year 1.
struct DateTime {
    /// From the decimal text of its ticks; nothing unless that is a date up to the year 9999.
    static std::optional<DateTime> ParseTicks(std::string_view text);
    /// As "2026-01-31 17:05:09".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;

    std::int64_t ticks = 0;
};

namespace wall_clock {

DateTime Now();
/// From now on it reads `now` and moves with the frames, not with the machine's clock: for repeatable runs.
void Simulate(DateTime now);

/// Noon on 1 January 2030, for runs that do not care about the date.
inline constexpr DateTime kSomeDay{640'290'960'000'000'000};

}  // namespace wall_clock
}  // namespace engine
