/*
 * Reads local time as ticks of 100 nanoseconds since the start of year 1, and converts ticks to
 * and from text. Now follows the machine's clock until Simulate is called, and from then on a
 * stored start plus the engine's running time.
 */
#include "engine/device/wall_clock.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/base/service.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kLatestTicks = 3'155'378'975'999'999'999;
constexpr int kNanosecondsPerTick = 100;

struct SimulatedClock {
    std::optional<DateTime> atFrameZero;
};

DateTime MachineNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The offset from UTC is part of the ticks, so a DateTime is local time and carries no zone.
    const std::int64_t seconds = kSecondsBefore1970 + now.tv_sec + local.tm_gmtoff;
    return {seconds * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * kTicksPerSecond)};
}

std::string TimeSpan::ToString() const {
    const std::int64_t seconds = std::abs(ticks / kTicksPerSecond);
    // The sign comes from the ticks, since the seconds have lost theirs: -3723 seconds give
    // "-1:02:03", and minus half a second gives "-0:00:00".
    return fmt::format("{}{}:{:02}:{:02}", ticks < 0 ? "-" : "", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    DateTime parsed;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), parsed.ticks);
    // The whole text must be a number, so "12x" and an empty text are refused, as is one too large
    // for 64 bits.
    if (error != std::errc() || end != text.end() || parsed.ticks < 0 || parsed.ticks > kLatestTicks) return {};
    return parsed;
}

std::string DateTime::ToString() const {
    const std::time_t seconds = ticks / TimeSpan::kTicksPerSecond - kSecondsBefore1970;
    std::tm date{};
    // gmtime_r, because the ticks are already local; localtime_r would add the offset a second
    // time.
    gmtime_r(&seconds, &date);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                       date.tm_hour, date.tm_min, date.tm_sec);
}

DateTime wall_clock::Now() {
    const std::optional<DateTime>& start = Service<SimulatedClock>().atFrameZero;
    return start ? *start + TimeSpan::FromSeconds(time::RealNow()) : MachineNow();
}

void wall_clock::Simulate(DateTime now) {
    // Takes off the time already run. Called at 5 seconds, it stores `now` less 5, so at 8 seconds
    // Now gives `now` plus 3.
    Service<SimulatedClock>().atFrameZero = now + TimeSpan::FromSeconds(-time::RealNow());
}

}  // namespace engine
