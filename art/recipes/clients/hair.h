#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// The noise across the strands that the Hair shader wants.
SharedTexture Strands(const Look& look);

/// Hangs the node "Hair" on the head bone. Whatever else belongs to the style is below that node.
void AddHair(Model& model, const Look& look);

}  // namespace art::clients
