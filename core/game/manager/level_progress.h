#pragma once

namespace game {

class Level;

/// Moves the player's saved level counters on.
namespace level_progress {

/// The counters of its type.
void CountCompleted(const Level& level);
/// After the funnel's last level comes its first; the total keeps growing.
void SelectNextLevel();

}  // namespace level_progress
}  // namespace game
