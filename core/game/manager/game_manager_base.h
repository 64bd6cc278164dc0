#pragma once

#include "core/framework/singletons/singleton_component.h"
#include "core/game/manager/game_controller.h"

namespace game {

/// The steps of a level's life that a game manager has to offer.
template <class T>
class GameManagerBase : public SingletonCreate<T> {
public:
    virtual void StartLevel() = 0;
    virtual void PlayerDied() = 0;
    virtual void RetryLevel() = 0;
    virtual void PlayerRevived() = 0;
    virtual void GoToMainScreen() = 0;

    /// Replaces the holder of the running level by an empty one.
    virtual void CreateGameController() {
        CleanupGameScene();
        gameController = GameController::Create();
    }
    /// The holder and its level go at the end of the frame.
    virtual void CleanupGameScene() {
        if (gameController) gameController->Discard();
    }

    engine::Ref<GameController> gameController;
};

}  // namespace game
