/*
 * Stores strings, numbers, flags and whole records under the player's prefix. Records pass through
 * JSON text, so GetObject and SetObject sit on top of GetString and SetString, and a bare list is
 * first wrapped in a record.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/schema.h"

/// The player's corner of the preferences: keys get a prefix, flags are integers and records are JSON.
namespace game::PlayerDataUtil {

std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

template <class W>
W GetObject(std::string_view key, W defaultValue = {}) {
    const std::string json = GetString(key);
    // An empty string counts as nothing saved, and text that does not parse gives the default too,
    // so a caller can't tell the two apart.
    return json.empty() ? defaultValue : engine::FromJson<W>(json).value_or(defaultValue);
}

template <class W>
void SetObject(std::string_view key, const W& value) {
    SetString(key, engine::ToJson(value));
}

/// The record in which a bare list is stored.
template <class T>
struct ListJSONHelper {
    static void Describe(engine::Schema<ListJSONHelper>& schema) { schema.Field("list", &ListJSONHelper::list); }

    std::vector<T> list;
};

// Chosen only when a vector is passed as the default, even an empty one; a call with the key alone
// takes the template above.
template <class T>
std::vector<T> GetObject(std::string_view key, std::vector<T> defaultValue) {
    // The helper is not a vector, so this reaches the general template and does not call itself.
    return GetObject(key, ListJSONHelper<T>{std::move(defaultValue)}).list;
}

template <class T>
void SetObject(std::string_view key, const std::vector<T>& value) {
    SetObject(key, ListJSONHelper<T>{value});
}

}  // namespace game::PlayerDataUtil
