#pragma once

#include <string>
#include <string_view>

/// Values by key that outlast the run. They live in memory, and all the changes of one frame reach the data folder
/// together at its end. A key that is absent, or holds another kind of value, reads as `fallback`.
namespace engine::preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteAll();

}  // namespace engine::preferences
