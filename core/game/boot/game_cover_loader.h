#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// The cover's loading bar. It gives the remote values time to arrive, and then loads the main scene.
class GameCoverLoader : public engine::Component {
public:
    static void Describe(engine::Schema<GameCoverLoader>& schema);

    /// Even a failed fetch means that there is nothing more to wait for.
    void BackendIsReady(bool /*isReady*/) { backendReady = true; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override { StartRoutine(CheckABgroup()); }
    void OnFrame() override;
    void OnDisabled() override;

    engine::Routine CheckABgroup();
    void GrowBar();
    void EnterGame();

    engine::Ref<engine::Label> percent;
    engine::Ref<engine::Picture> fill;
    float fillamount = 0;
    bool backendReady = false;
};

}  // namespace game
