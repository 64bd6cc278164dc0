#pragma once

#include "engine/scene/component.h"

namespace game {

class Level;

/// Holds the running level, and whatever else should go when it goes. Every load makes a new one.
class GameController : public engine::Component {
public:
    /// A template that the next load, and only that one, copies in place of the funnel's level.
    static engine::Ref<Level> overrideLevel();
    static void SetOverrideLevel(engine::Ref<Level> level);
    /// The override that was used last.
    static engine::Ref<Level> lastOverrideLevel();

    /// A new, empty holder at the scene's root. The level's static events are cleared first.
    static engine::Ref<GameController> Create();
    /// The holder and its level go at the end of the frame, and stop at once.
    void Discard();

    engine::Ref<Level> currentLevel() const { return level; }

    /// Adopts `aLevel`, a live object. Without one it copies the override or the player's selected level.
    void LoadLevel(engine::Ref<Level> aLevel);
    void PlayerRevived() {}

private:
    engine::Ref<Level> level;
};

}  // namespace game
