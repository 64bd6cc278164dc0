#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace game {

/// Keeps its object at another's place in the world, whether that one is active or not.
class PoseFollower : public engine::Component {
public:
    static void Describe(engine::Schema<PoseFollower>& schema);

private:
    static constexpr int kFrameOrder = -10;  ///< Before those that look where it is.

    void OnEnabled() override;
    void OnLateFrame() override;
    int FrameOrder() const override { return kFrameOrder; }

    engine::Ref<engine::Object> target;
    bool turnsWithTarget = false;
    float lag = 0;  ///< Seconds.
    float lowestY = std::numeric_limits<float>::lowest();

    engine::Vec3 position;
};

}  // namespace game
