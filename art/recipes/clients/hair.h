#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// Hangs the node "Hair" on the head bone. Whatever else belongs to the style is below that node.
void AddHair(Model& model, const Look& look);

}  // namespace art::clients
