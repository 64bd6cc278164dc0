#pragma once

#include "art/toolkit/mesh/finishes.h"

// Cosmetics that stand about in the kitchen and on the cover. Each is at the origin, on y = 0, facing the front.
namespace art::toy {

Parts Perfume(Hex color);
Parts CreamPot(Hex color);
Parts OpenLipstick(Hex tube, Hex stick);
Parts NailPolish(Hex color);
Parts BrushCup(Hex color);
Parts GiftBox(Hex paper, Hex ribbon);

}  // namespace art::toy
