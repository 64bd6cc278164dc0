#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps a shadow decal lying on the table under something that is lifted, and fades it with the height.
class GroundShadow : public engine::Component {
public:
    static void Describe(engine::Schema<GroundShadow>& schema);

private:
    static constexpr int kFrameOrder = 100;  ///< After whatever moves the caster.

    void OnCreated() override { restScale = transform().LocalScale(); }
    void OnStart() override;
    void OnLateFrame() override;
    int FrameOrder() const override { return kFrameOrder; }

    engine::Ref<engine::Object> caster;
    /// Where it moves to in the tree, if its parent is both tilted and squashed: that would shear it off the table.
    engine::Ref<engine::Object> staysUnder;
    float groundY = 0;
    float fadeHeight = 4;  ///< From here up there is no shadow.

    engine::Vec3 restScale;
};

}  // namespace game
