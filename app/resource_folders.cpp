#include "app/resource_folders.h"

namespace game {

std::vector<std::string> ResourceFolders() {
    return {GLOW_DATA_DIR, GLOW_BAKED_DIR};
}

}  // namespace game
