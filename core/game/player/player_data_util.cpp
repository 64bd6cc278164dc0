/*
 * Puts the player's prefix before a key and passes the call on to the device preferences. Nothing
 * here raises an event.
 */
#include "core/game/player/player_data_util.h"

#include "engine/device/preferences.h"

namespace game::PlayerDataUtil {
namespace {

// The key "currency" becomes "PlayerData:currency". Changing the prefix would leave existing saves
// unread.
std::string Prefixed(std::string_view key) {
    return std::string("PlayerData:").append(key);
}

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return engine::preferences::GetString(Prefixed(key), defaultValue);
}

void SetString(std::string_view key, std::string value) {
    engine::preferences::SetString(Prefixed(key), std::move(value));
}

int GetInt(std::string_view key, int defaultValue) {
    return engine::preferences::GetInt(Prefixed(key), defaultValue);
}

void SetInt(std::string_view key, int value) {
    engine::preferences::SetInt(Prefixed(key), value);
}

float GetFloat(std::string_view key, float defaultValue) {
    return engine::preferences::GetFloat(Prefixed(key), defaultValue);
}

void SetFloat(std::string_view key, float value) {
    engine::preferences::SetFloat(Prefixed(key), value);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // Only a stored 1 reads as true; 0, 2 or -1 read as false. An absent flag takes the default
    // through the same comparison.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

}  // namespace game::PlayerDataUtil
