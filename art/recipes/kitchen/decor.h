#pragma once

#include "art/recipes/kitchen/layout.h"
#include "art/toolkit/props/cosmetics.h"

// What stands about on the counter and the shelves. Each is at the origin, on y = 0, facing the front.
namespace art::toy {

// Kitchenware.
Parts SmallBlender();
Parts SweetJar(Hex first, Hex second);
Parts Teapot(Hex color);
Parts Mug(Hex color);
Parts UtensilCrock(Hex color);
Parts FruitBowl();

// Plants.
Parts Succulent(Hex pot);
Parts Tulips(Hex vase, Hex flowers);
/// Its stems hang down in front, so it belongs on a shelf.
Parts TrailingPlant(Hex pot);

}  // namespace art::toy
