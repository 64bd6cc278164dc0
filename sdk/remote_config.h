#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace sdk {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;

    /// Raised once, with whether the values could be fetched.
    engine::Event<bool> onReady;
};

}  // namespace sdk
