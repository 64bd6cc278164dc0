#pragma once

#include "engine/assets/scenes.h"
#include "engine/scene/component.h"
#include "sdk/sdk.h"

namespace game {

/// A start without a cover, in place of GameCoverLoader.
class WaitForRemoteConfigReady : public engine::Component {
public:
    void LoadMainGameScene(bool /*isRemoteConfigReady*/) { engine::scenes::Load("MainScene"); }

private:
    void OnCreated() override { sdk::Remote().onReady.Subscribe(this, &WaitForRemoteConfigReady::LoadMainGameScene); }
};

}  // namespace game
