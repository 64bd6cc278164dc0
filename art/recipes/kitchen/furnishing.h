#pragma once

#include "art/toolkit/mesh/model.h"

namespace art::toy {

/// Everything that stands or hangs along the kitchen's wall.
void Furnish(Model& room);

}  // namespace art::toy
