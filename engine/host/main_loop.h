#pragma once

namespace engine {

class Window;
class World;

/// Plays the world in real time until its window is closed or the game quits. While the window is minimised the game
/// rests, as an app in the background does. A mistake in the data ends it with a DataError; other faults are logged.
void RunInWindow(World& world, Window& window);

}  // namespace engine
