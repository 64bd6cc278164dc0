#include "app/resource_folders.h"

#include <cstdlib>

namespace game {

std::vector<std::string> ResourceFolders() {
    std::vector<std::string> folders{GLOW_DATA_DIR, GLOW_BAKED_DIR};
    if (const char* trial = std::getenv("GLOW_TRIAL_CONTENT"); trial && *trial) folders.insert(folders.begin(), trial);
    return folders;
}

}  // namespace game
