#pragma once

// The styles that no client has of her own. The first part of each is white hair, which is dyed; the second ties it.

#include "art/toolkit/mesh/model.h"

namespace art::clients {

Parts Ponytail();
Parts Braids();
Parts TwinTails();

}  // namespace art::clients
