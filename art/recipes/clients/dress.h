#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// The "Top" with its "Collar", and the "Skirt".
void AddDress(Model& model, const Look& look);

}  // namespace art::clients
