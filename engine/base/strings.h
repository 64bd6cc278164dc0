#pragma once

#include <string>
#include <string_view>

namespace engine {

// Only the letters of ASCII have a case here.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

}  // namespace engine
