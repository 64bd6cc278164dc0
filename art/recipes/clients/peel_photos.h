#pragma once

#include "art/baker/output.h"
#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// How she looks after a jelly mask: "peel/NAME_glowing" for a kind one, "peel/NAME_spotty" for a prank.
void SavePeelPhotos(const Output& out, const Model& client, const Look& look);

}  // namespace art::clients
