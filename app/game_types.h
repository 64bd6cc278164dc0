#pragma once

namespace game {

/// Lets the world's data name the game's components and assets.
void AddGameTypes();

}  // namespace game
