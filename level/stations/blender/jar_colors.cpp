#include "level/stations/blender/jar_colors.h"

#include "engine/render/material.h"

namespace game {

std::shared_ptr<engine::Material> JarColors::Add(const engine::Material& ingredientMaterial) {
    if (!currentBlenderMat) return currentBlenderMat = ingredientMaterial.Clone();

    blendToMat = ingredientMaterial.Clone();
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        current[i] = currentBlenderMat->GetColor(kNames[i]);
        mixed[i] = engine::Lerp(current[i], blendToMat->GetColor(kNames[i]), 0.5f);
    }
    ShowProgress(0);
    return blendToMat;
}

void JarColors::ShowProgress(float t) const {
    if (!blendToMat) return;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        blendToMat->SetColor(kNames[i], engine::Lerp(current[i], mixed[i], t));
}

}  // namespace game
