#pragma once

#include <string_view>

#include "core/game/settings/color_styles.h"
#include "engine/render/material.h"

namespace game {

/// The four properties by which a material shows the look of an ingredient or a mix.
struct LookProperties {
    std::string_view color;
    std::string_view glossiness;
    std::string_view metallic;
    std::string_view glitter;

    ColorStyles::IngredientTextures Read(const engine::Material& material) const {
        ColorStyles::IngredientTextures look;
        look.diffuse = material.GetColor(color);
        look.smoothness = material.GetFloat(glossiness);
        look.metallic = material.GetFloat(metallic);
        look.glitter = material.GetFloat(glitter) > 0.5f;
        return look;
    }

    void Write(engine::Material& material, const ColorStyles::IngredientTextures& look) const {
        material.SetColor(color, look.diffuse);
        material.SetFloat(glossiness, look.smoothness);
        material.SetFloat(metallic, look.metallic);
        material.SetFloat(glitter, look.glitter);
    }
};

/// What is there before mixing; also all that a stream, a container's content or an ingredient's own shows.
inline constexpr LookProperties kBaseLook{"_BaseColor", "_BaseGlossiness", "_BaseMetallic", "_UseGlitterBase"};
/// What mixing turns it into.
inline constexpr LookProperties kResultLook{"_ResultColor", "_ResultGlossiness", "_ResultMetallic",
                                            "_UseGlitterResult"};
inline constexpr std::string_view kSparkleColor = "_SparkleColor";

}  // namespace game
