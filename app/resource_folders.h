#pragma once

#include <string>
#include <vector>

namespace game {

/// Where the content is: the hand-written data first, so that a file there replaces a baked one of the same name.
std::vector<std::string> ResourceFolders();

}  // namespace game
