#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Archives are for the authoring tool; in the game these do nothing.
namespace game::ZipUtil {

inline void Unzip(std::string_view /*archive*/, std::string_view /*folder*/) {}
inline void Zip(std::string_view /*archive*/, std::string_view /*file*/) {}
inline std::optional<std::string> ZipDirectoryContents(std::string_view /*folder*/) {
    return std::nullopt;
}

}  // namespace game::ZipUtil
