#pragma once

#include <string>
#include <vector>

namespace game {

/// Where the content is: the hand-written data first, so that a file there replaces a baked one of the same name.
/// Ahead of both comes the folder that the environment variable GLOW_TRIAL_CONTENT names, if any.
std::vector<std::string> ResourceFolders();

}  // namespace game
