#pragma once

#include <string_view>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace game {

/// A piece in the blender's jar.
class BlenderIngredient : public engine::Component, public engine::ContactListener {
public:
    static constexpr std::string_view kLayer = "InBlender";

    /// To that share of the size at which it went in.
    void ShrinkTo(float share);

    engine::Ref<engine::Object> blenderDebris;  ///< What the blades break it into, if anything.

private:
    void OnCreated() override { scale = transform().LocalScale(); }
    void OnPhysicsStep() override;
    void OnCollisionBegan(const engine::Collision& collision) override;

    engine::Vec3 scale{1};
    bool hasPlayedHaptic = false;
    int colCount = 0;
};

}  // namespace game
