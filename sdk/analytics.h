#pragma once

#include <string_view>

#include "engine/data/data.h"

namespace sdk {

/// `parameters` is a record of texts, numbers and flags, whose order is kept.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void MissionStarted(int mission, const engine::Data& parameters) = 0;
    virtual void MissionCompleted(int mission, const engine::Data& parameters) = 0;
    virtual void MissionFailed(int mission, const engine::Data& parameters) = 0;
    virtual void LogEvent(std::string_view name, const engine::Data& parameters) = 0;
};

}  // namespace sdk
