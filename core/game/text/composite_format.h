#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Fills {0}, {1}, ... of a text that is only known at run time. Throws when a placeholder has no value.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& values);

}  // namespace game
