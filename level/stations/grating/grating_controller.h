#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

class Grating;
class Ingredient;
class ParticleController;

/// The grating station: brings the grater over the bowl and the ingredient onto it, and takes both away again. The
/// rubbing itself is the ingredient's Grating.
class GratingController : public engine::Component {
public:
    static void Describe(engine::Schema<GratingController>& schema);

    void StartGrating(Ingredient& tIngredient);

    /// The nearest point to which the ingredient may be rubbed.
    engine::Vec3 OnGrater(const engine::Vec3& point) const;
    /// Fills the bowl and clogs the teeth, 0..1.
    void ShowProgress(float progress) const;

    engine::Ref<engine::RigidBody> graterRb;
    std::shared_ptr<engine::Material> grateMaterial;  ///< Of what clings to the grater.
    engine::Ref<Grating> grating;

private:
    void AddShavings() const;
    void SetupColor(const engine::Color& inC) const;
    void MoveIngredientInPlace(engine::RigidBody& rb, const engine::Object& position);
    void Arm() const;
    void CompleteGrating();
    void HandBack() const;
    /// `seconds` is before the funnel's speed-up.
    void Carry(engine::RigidBody& body, const engine::Vec3& position, const engine::Quat& rotation, float seconds,
               engine::Action onArrival);

    engine::Ref<engine::Object> graterStartPosition;  ///< Where it works.
    engine::Ref<engine::Object> ingredientStartPosition;
    engine::Ref<engine::Object> gratedMass;
    engine::Ref<engine::ParticleSystem> gratedParticles;  ///< A template.
    float particlesScale = 0.375f;
    float levelStop = 0.8f;
    float grateLevel = 0.8f;

    engine::Ref<Ingredient> ingredient;
    engine::Ref<engine::RigidBody> ingredientRb;
    engine::Color crayonColor;
    engine::Vec3 graterReturnPosition;
    engine::Quat graterReturnRotation;

    engine::Ref<ParticleController> particleController;  ///< Nothing reads it.
};

}  // namespace game
