/*
 * Drives the particle system on the same object and tells the bowl about the fluid that lands in
 * it. The operations in Describe can be called by name, and the rates and the buildup are scaled
 * by emissionRateMultiplier. In the other direction, OnParticleCollision picks out a fluid's
 * contacts with the bowl's layer and passes on a thinned share of them. emitBuildup and skipCount
 * carry over from call to call.
 */
#include "level/ingredient/particle_controller.h"

#include "core/framework/utilities/list_extension.h"
#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"

namespace game {

void ParticleController::Describe(engine::Schema<ParticleController>& schema) {
    schema.Field("emissionRateMultiplier", &ParticleController::emissionRateMultiplier);
    schema.Field("collisionEventSkipCount", &ParticleController::collisionEventSkipCount);
    schema.Operation("ToggleEmission", &ParticleController::ToggleEmission);
    schema.Operation("SetEmissionRateOverTime", &ParticleController::SetEmissionRateOverTime);
    schema.Operation("SetEmissionRateOverDistance", &ParticleController::SetEmissionRateOverDistance);
    schema.Operation("EmitBuildup", &ParticleController::EmitBuildup);
}

engine::Ref<engine::ParticleSystem> ParticleController::ps() const {
    return object().GetComponent<engine::ParticleSystem>();
}

std::vector<engine::Ref<engine::ParticleSystem>> ParticleController::GetSubEmitters() const {
    if (!ps()) return {};
    return ListExtension::Map(ps()->subEmitters, &engine::ParticleSystem::SubEmitter::system);
}

void ParticleController::ToggleEmission(bool toggle) {
    const engine::Ref<engine::ParticleSystem> system = ps();
    if (!system) return;
    if (!system->IsPlaying()) system->Play();
    // Switching off only ends the emission; the system is not stopped here.
    system->isEmitting = toggle;
}

void ParticleController::EmitBuildup(float emitValue) {
    emitBuildup += emissionRateMultiplier * emitValue;
    // With a multiplier of 1, calls of 0.4 build up to 0.4, 0.8 and 1.2; the third emits one
    // particle and keeps 0.2. A sum of exactly 1 waits for the next call.
    if (emitBuildup <= 1) return;

    const int whole = static_cast<int>(emitBuildup);
    emitBuildup -= whole;
    ps()->Emit(whole);
}

void ParticleController::OnStart() {
    part = ps();
    collisionEvents.clear();
}

void ParticleController::OnParticleCollision(const engine::ParticleCollision& collision) {
    if (object().Tag() != "IsFluid" || !collision.collider) return;
    const engine::Object& other = collision.collider->object();
    if (other.Layer() != engine::layers::Index("Bowl")) return;

    // The physics reports each particle's contact by itself.
    collisionEvents.assign(1, collision);
    for (const engine::ParticleCollision& event : collisionEvents) {
        // At a setting of 10, nine contacts are passed over and the tenth gets through, after
        // which the count restarts. The count spans separate collisions.
        if (++skipCount < collisionEventSkipCount) continue;
        skipCount = 0;
        // The collider may sit on a child of the bowl, so the search goes up through its parents.
        if (const auto bowl = event.collider->object().GetComponentInParents<IngredientBowl>()) {
            bowl->AddIngredientParticle(object().GetComponentInParents<Ingredient>(), event);
        }
    }
}

}  // namespace game
