#pragma once

#include <optional>

#include "sdk/analytics.h"

namespace sdk {

/// Appends each report, as a line of JSON, to a size-bounded file in the data folder. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kOlderFile = "analytics.1.jsonl";
    static constexpr std::size_t kFileBytes = 256 * 1024;

    void MissionStarted(int mission, const engine::Data& parameters) override;
    void MissionCompleted(int mission, const engine::Data& parameters) override;
    void MissionFailed(int mission, const engine::Data& parameters) override;
    void LogEvent(std::string_view name, const engine::Data& parameters) override;

private:
    static void Append(std::string_view event, std::optional<int> mission, const engine::Data& parameters);
};

}  // namespace sdk
