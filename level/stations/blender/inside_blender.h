#pragma once

#include <memory>

#include "engine/math/curve.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

/// What goes on in the blender's jar: the liquid, its spray, and the pieces that the blades throw about. It hears of
/// them through the jar's floor, which is the collider on its own object.
class InsideBlender : public engine::Component, public engine::ContactListener {
public:
    static constexpr float kStopped = -0.0001f;

    static void Describe(engine::Schema<InsideBlender>& schema);

    /// Writes the state below to the material.
    void ShowContents() const;

    // For the lid's animations.
    void LidOpenSound();
    void LidCloseSound();

    std::shared_ptr<engine::Material> blenderMat;
    float mixing = kStopped;  ///< The spin of the blades, up to 1.
    float isOn = 0;           ///< How lively the liquid is, 0..1.
    float level = 0;          ///< 0..1.
    float result = 0;         ///< The highest level of this blend.
    float maxHeight = 0.7f;   ///< At level 1 the liquid is five times this deep.

private:
    void OnPhysicsStep() override;
    void OnCollisionBegan(const engine::Collision& collision) override;
    void Spray(bool isMixing) const;
    void Mix();
    void Toss(engine::Object& piece, int strength) const;

    engine::Ref<engine::ParticleSystem> insideFX;
    engine::Ref<engine::ParticleSystem> insideBaseFX;
    engine::Ref<engine::ParticleSystem> blenderDebris;
    engine::Curve blenderLevelCurve = engine::Curve::Linear();
    engine::Ref<engine::Object> Blades;

    float inMix = 0;  ///< The liquid's own clock.
    bool hasStarted = false;
};

}  // namespace game
