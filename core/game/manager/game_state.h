#pragma once

#include "engine/base/service.h"

namespace game {

class GameState {
public:
    /// Tools and input act only while this is set.
    static bool isPlaying() { return engine::Service<GameState>().playing; }
    static void SetIsPlaying(bool value) { engine::Service<GameState>().playing = value; }

    /// The result that the level-end screens show.
    static bool didWinLevel() { return engine::Service<GameState>().won; }
    static void SetDidWinLevel(bool value) { engine::Service<GameState>().won = value; }

private:
    bool playing = false;
    bool won = false;
};

}  // namespace game
