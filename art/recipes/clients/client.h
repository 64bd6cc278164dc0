#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// A whole client, lit and at rest: her origin is mid-head and she faces -z.
Model Client(const Look& look);

}  // namespace art::clients
