#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// From Zstandard. Nothing when the bytes are damaged or cut short.
std::optional<std::string> Decompress(std::string_view packed);

}  // namespace engine
