/*
 * Turns each report into one line of JSON and appends it to a log in the data folder. The public
 * calls differ in the event name and in whether there is a mission number, and they meet in
 * Append.
 */
#include "sdk/local/local_analytics.h"

#include <filesystem>
#include <fstream>

#include "engine/device/files.h"
#include "engine/device/wall_clock.h"

namespace sdk {

using engine::Data;

void LocalAnalytics::MissionStarted(int mission, const Data& parameters) {
    Append("missionStarted", mission, parameters);
}
void LocalAnalytics::MissionCompleted(int mission, const Data& parameters) {
    Append("missionCompleted", mission, parameters);
}
void LocalAnalytics::MissionFailed(int mission, const Data& parameters) {
    Append("missionFailed", mission, parameters);
}
void LocalAnalytics::LogEvent(std::string_view name, const Data& parameters) {
    Append(name, std::nullopt, parameters);
}

void LocalAnalytics::Append(std::string_view event, std::optional<int> mission, const Data& parameters) {
    if (engine::files::DataFolder().empty()) return;
    Data report = Data::Record();
    report.Set("time", engine::wall_clock::Now().ToString());
    report.Set("event", std::string(event));
    if (mission) report.Set("mission", *mission);
    report.Set("parameters", parameters);
    const std::string line = report.ToJson() + '\n';

    const auto path = std::filesystem::path(engine::files::DataFolder()) / kFile;
    std::error_code absent;
    const auto size = std::filesystem::file_size(path, absent);
    // A missing file sets the error code, so nothing is renamed then. Otherwise the limit is
    // 262144 bytes: a log of 262100 takes a line of 44, but a line of 45 moves the log aside and
    // starts a new one.
    if (!absent && size + line.size() > kFileBytes) engine::files::Rename(kFile, kOlderFile);
    std::ofstream(path, std::ios::app) << line;  // A report that cannot be written is simply lost.
}

}  // namespace sdk
