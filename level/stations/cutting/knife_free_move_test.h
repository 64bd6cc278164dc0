#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// Steers its object like the knife, without a station or anything to cut: for trying out the feel in a scene.
class KnifeFreeMoveTest : public engine::Component {
public:
    static void Describe(engine::Schema<KnifeFreeMoveTest>& schema);

private:
    void OnStart() override { startPosition = transform().Position(); }
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::Camera> cam;
    float rotX = 0;
    float rotationMultiplier = 0;  ///< Degrees of turn for each unit that it is left of its start.

    engine::Vec3 startPosition;
    bool mDown = false;

    // Nothing reads these.
    engine::Vec2 xClamp{2, 2};
    engine::Vec2 zClamp{1, 3};
};

}  // namespace game
