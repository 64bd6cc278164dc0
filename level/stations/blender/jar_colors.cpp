/*
 * Holds a starting and a target set of three colours. The first `Add` makes both the same; each
 * later one sets the target half way to the newcomer, and `ShowProgress` moves the newest copy
 * between them.
 */
#include "level/stations/blender/jar_colors.h"

#include "engine/render/material.h"

namespace game {

std::shared_ptr<engine::Material> JarColors::Add(const engine::Material& ingredientMaterial) {
    // A copy, so that recolouring the jar leaves the ingredient's own material as it is.
    const std::shared_ptr<engine::Material> copy = ingredientMaterial.Clone();
    if (!currentBlenderMat) {
        currentBlenderMat = copy;
        blendToMat = nullptr;
        currentBaseColor = mixedBaseColor = copy->GetColor(kBase);
        currentIngredientColor = mixedIngredientColor = copy->GetColor(kIngredient);
        currentResultColor = mixedResultColor = copy->GetColor(kResult);
        return copy;
    }

    currentBaseColor = currentBlenderMat->GetColor(kBase);
    currentIngredientColor = currentBlenderMat->GetColor(kIngredient);
    currentResultColor = currentBlenderMat->GetColor(kResult);
    mixedBaseColor = engine::Lerp(currentBaseColor, copy->GetColor(kBase), 0.5f);
    mixedIngredientColor = engine::Lerp(currentIngredientColor, copy->GetColor(kIngredient), 0.5f);
    mixedResultColor = engine::Lerp(currentResultColor, copy->GetColor(kResult), 0.5f);
    blendToMat = copy;
    return copy;
}

void JarColors::ShowProgress(float t) const {
    // With a single ingredient there is nothing to blend.
    if (!blendToMat) return;
    // From 0.2 towards an ingredient's 0.8 the target is 0.5, so a `t` of 0.5 shows 0.35.
    blendToMat->SetColor(kBase, engine::Lerp(currentBaseColor, mixedBaseColor, t));
    blendToMat->SetColor(kIngredient, engine::Lerp(currentIngredientColor, mixedIngredientColor, t));
    blendToMat->SetColor(kResult, engine::Lerp(currentResultColor, mixedResultColor, t));
}

}  // namespace game
