#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
struct Sprite;
}  // namespace engine

namespace game {

class PeelingMaskController;

/// Something that goes into the mask machine: an ingredient for its grinder, or a sprinkle for its mould.
class PeelMaskIngredient : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<PeelMaskIngredient>& schema);

    /// Sticks a sprinkle to the first anchor within reach, and a copy of it to the mask that goes onto the face.
    void FindNearestAttachment();

    std::shared_ptr<engine::Sprite> icon;
    bool isRV = false;  ///< Chosen only for a rewarded view.
    bool isSprinkle = false;
    engine::Ref<engine::ParticleSystem> crushingFX;
    engine::Color maskOutputColorMachine;
    bool useSeeds = false;

    engine::Ref<engine::Object> followTarget;  ///< The anchor that it sticks to.

private:
    void OnCollisionBegan(const engine::Collision& collision) override;
    void OnTriggerBegan(engine::Collider& other) override;

    PeelingMaskController& Controller() const;
    engine::Routine HandToGrinder();
    engine::Routine Settle();

    bool hasCollided = false;
    bool didShowInter = false;

    // Nothing reads this.
    engine::Color maskOutputColorJellyMask;
};

/// Marks a sprinkle.
class PeelMaskSprinkle : public engine::Component {};

}  // namespace game
