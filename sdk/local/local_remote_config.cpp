/*
 * Answers lookups from a map of texts, and announces once that they are ready. The announcement
 * waits for an Interface phase in which onReady has a listener, and unsubscribes first so that it
 * is not repeated.
 */
#include "sdk/local/local_remote_config.h"

#include <charconv>

#include "engine/scene/phase.h"

namespace sdk {

LocalRemoteConfig::LocalRemoteConfig(Values values) : values(std::move(values)) {
    engine::OnPhase(engine::Phase::Interface).Subscribe(this, &LocalRemoteConfig::Announce);
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int LocalRemoteConfig::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetString(key, {});
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number that fits: "12" gives 12, while "12px" gives the fallback.
    return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

void LocalRemoteConfig::Announce() {
    if (onReady.ListenerCount() == 0) return;
    engine::OnPhase(engine::Phase::Interface).Unsubscribe(this);
    onReady.Raise(true);
}

}  // namespace sdk
