#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/world.h"
#include "sdk/local/local_sdk.h"

namespace game {

struct GameWorldDef {
    std::string dataFolder;  ///< Saves, the log and analytics. Without one, nothing is kept.
    sdk::LocalSdkDef sdk;
    std::uint64_t seed = 1;
    /// Told the reason, once, if things cannot be kept. The game goes on.
    std::function<void(const std::string& reason)> onCannotSave;
};

/// A world wired up as Glow Kitchen: its content and types, its data folder and the SDK. It needs no window.
class GameWorld : public engine::World {
public:
    static constexpr std::string_view kLogFile = "glow-kitchen.log";

    /// Throws when another copy of the game holds the data folder, or when the project's settings are broken.
    explicit GameWorld(const GameWorldDef& def);

    /// Loads the first scene, whose components then begin their work: set up the screen, the sound and the wall clock
    /// before. Throws a DataError when the scene is broken.
    void Start();
};

}  // namespace game
