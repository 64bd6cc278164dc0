#pragma once

#include "art/toolkit/props/prop.h"

namespace art::toy {

/// Something to slice: the solid |x / halfLength|^bluntness + (distance from the x axis / radius)^2 <= 1.
/// The game's Fruit shader knows that formula too, and shows the flesh on any face that lies inside it.
struct WholeFruit {
    float halfLength = 0;
    float radius = 0;
    float bluntness = 2;
    float gloss = 0.55f;
    Image skin;   ///< Runs along the fruit from left to right, and half way round it from bottom to top.
    Image flesh;  ///< A slice, which just fills the picture.
    Parts garnish;
};

/// Bakes "NAME" (nodes Fruit and Garnish, round the origin, and Shadow), "NAME_material" and "icons/NAME".
struct WholeFruitRecipe : Recipe {
    WholeFruitRecipe(const std::string& name, std::function<WholeFruit()> build);
};

}  // namespace art::toy
