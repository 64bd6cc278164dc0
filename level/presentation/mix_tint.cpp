/*
 * Recolours its object's particle system when enabled and again on each frame, so that the
 * particles follow a change of ingredient texture or mix.
 */
#include "level/presentation/mix_tint.h"

#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "level/ingredient/ingredient.h"
#include "level/presentation/mix_surface.h"

namespace game {

void MixTint::Describe(engine::Schema<MixTint>& schema) {
    schema.Field("paleness", &MixTint::paleness);
}

void MixTint::Tint() const {
    engine::Color color = engine::kWhite;
    // An ingredient among the parents wins over the mix; with neither, the colour stays white.
    if (const engine::Ref<Ingredient> ingredient = object().GetComponentInParents<Ingredient>()) {
        color = ingredient->GetSelectedTexture()->diffuse;
    } else if (const engine::Ref<MixSurface> mix = MixSurface::Current()) {
        color = mix->FreshColor();
    }
    object().GetComponent<engine::ParticleSystem>()->startColor = engine::Lerp(color, engine::kWhite, paleness);
}

}  // namespace game
