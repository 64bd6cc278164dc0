#pragma once

#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// Where it sits on hair that lies flat.
Parts Tiara();
Parts HeartEarrings();
/// The necklace, bound to the spine. It lies high enough to clear any collar.
Parts Pearls();

}  // namespace art::clients
