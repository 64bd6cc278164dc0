/*
 * Builds the world in order: content folders and seed go to the base class, then the data folder
 * is claimed, the SDK provided and the types registered. OpenDataFolder returns the problems that
 * the game can live with as text and throws for the one that it cannot. Start runs after all this,
 * since loading a scene needs the types.
 */
#include "app/game_world.h"

#include <stdexcept>

#include "app/game_types.h"
#include "app/resource_folders.h"
#include "engine/assets/scenes.h"
#include "engine/base/log.h"
#include "engine/device/files.h"

namespace game {
namespace {

/// Empty if all is well; else why nothing can be kept there.
std::string OpenDataFolder(const std::string& folder) {
    if (folder.empty()) return "there is no home folder, and no other was given";
    engine::files::SetDataFolder(folder);
    if (!engine::files::LockDataFolder()) throw std::runtime_error("another copy of the game is using " + folder);
    if (!engine::log::OpenFile(fmt::format("{}/{}", folder, GameWorld::kLogFile))) return "cannot write to " + folder;
    return {};
}

}  // namespace

GameWorld::GameWorld(const GameWorldDef& def) : World({.resourceFolders = ResourceFolders(), .seed = def.seed}) {
    const std::string problem = OpenDataFolder(def.dataFolder);
    if (problem.empty()) {
        // With a working folder the callback waits for a failed write; otherwise it hears of the
        // problem at once.
        engine::files::OnFirstWriteFailure().Subscribe(def.onCannotSave);
    } else if (def.onCannotSave) {
        def.onCannotSave(problem);
    }
    engine::log::Info("Glow Kitchen {} starts with seed {}", GLOW_VERSION, def.seed);
    sdk::ProvideLocalSdk(def.sdk);
    AddGameTypes();
}

void GameWorld::Start() {
    engine::scenes::Load(0);
    engine::scenes::CarryOutLoad();
}

}  // namespace game
