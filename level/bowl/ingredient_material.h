#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A piece of an ingredient. Where it lands in the bowl it splashes, and soon after it lies still.
class IngredientMaterial : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<IngredientMaterial>& schema);

    /// Takes it out of the physics, so that it goes where its parent goes.
    void ForceParent();

    float size = 1;       ///< Of its stamp in the liquid; see SplatMapper.
    int channelFill = 0;  ///< Its ingredient's place in the group.
    bool playHaptic = true;

private:
    void OnCreated() override;
    void OnCollisionBegan(const engine::Collision& collision) override;

    void Splash();

    engine::Ref<engine::RigidBody> rb;
    bool audioHasPlayed = false;
    bool hasSplatted = false;
};

}  // namespace game
