#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace game {

/// The colours of what is in a blender: the first ingredient's, which a later one takes half way to its own.
class JarColors {
public:
    static constexpr std::string_view kBase = "_BaseColor";
    static constexpr std::string_view kIngredient = "_IngredientColor1";
    static constexpr std::string_view kResult = "_ResultColor";

    /// The jar's material from now on: a copy of that one, in the colours that are in the jar so far.
    std::shared_ptr<engine::Material> Add(const engine::Material& ingredientMaterial);
    /// How far the latest ingredient has coloured the earlier ones, 0..1.
    void ShowProgress(float t) const;

private:
    std::shared_ptr<engine::Material> currentBlenderMat;
    std::shared_ptr<engine::Material> blendToMat;  ///< Empty while there is only one ingredient.
    engine::Color currentBaseColor;
    engine::Color currentIngredientColor;
    engine::Color currentResultColor;
    engine::Color mixedBaseColor;
    engine::Color mixedIngredientColor;
    engine::Color mixedResultColor;
};

}  // namespace game
