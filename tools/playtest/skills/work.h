#pragma once

#include "tools/playtest/player.h"

namespace playtest {

inline constexpr float kPerfectFill = 1.4f;  ///< Where the fill bar says to stop; a plain level never gets there.

/// Keeps the finger on `path` until `isDone`, with a picture each second, and lets go.
void Work(Player& player, const std::string& name, const std::function<engine::Vec2(float)>& path,
          const Hand::Condition& isDone);

}  // namespace playtest
