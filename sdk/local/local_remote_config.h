#pragma once

#include <map>

#include "sdk/remote_config.h"

namespace sdk {

/// Values that the host was given. They are ready at once, which the first frame with a listener announces.
class LocalRemoteConfig : public RemoteConfig, public engine::Tracked {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit LocalRemoteConfig(Values values);

    void Set(const std::string& key, std::string value) { values[key] = std::move(value); }

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;

private:
    void Announce();

    Values values;
};

}  // namespace sdk
