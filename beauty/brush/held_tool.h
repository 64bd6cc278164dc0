#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ApplyMakeup;

/// Shows the brush's tool as a hand would hold it. Its object trails behind the cursor; the model's tip stays on the
/// cursor, where the colour appears, and leans back towards the object. A cursor that has left the screen leaves the
/// tool at its edge, to say which way it went.
class HeldTool final : public engine::Component {
public:
    static void Describe(engine::Schema<HeldTool>& schema);

private:
    void OnLateFrame() override;

    void Dip(const ApplyMakeup& brush) const;
    void Pose(const ApplyMakeup& brush) const;

    engine::Ref<engine::Object> model;  ///< Its tip is at its origin, and its handle points down.
    engine::Ref<engine::ParticleSystem> smoke;
    engine::Vec3 handle{0.45f, -0.75f, -0.5f};  ///< Which way the handle points at rest.
    float squash = 0;                           ///< How much it spreads on the skin.

    std::optional<engine::Vec2> tip;  ///< In viewport units.
    float pressure = 0;
};

}  // namespace game
