#include "app/resource_folders.h"

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

/// Beside an installed program, wherever it has been put; else where it was built from.
std::vector<std::string> OwnFolders() {
    std::error_code absent;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", absent).parent_path().parent_path();
    const auto installed = prefix / "share/glow-kitchen";
    if (std::filesystem::exists(installed, absent)) return {installed / "data", installed / "baked"};
    return {GLOW_DATA_DIR, GLOW_BAKED_DIR};
}

}  // namespace

std::vector<std::string> ResourceFolders() {
    std::vector<std::string> folders = OwnFolders();
    if (const char* trial = std::getenv("GLOW_TRIAL_CONTENT"); trial && *trial) folders.insert(folders.begin(), trial);
    return folders;
}

}  // namespace game
