#pragma once

#include "art/toolkit/mesh/model.h"

namespace art::clients {

Parts Tiara();
/// The tiara and the earrings, which go with the head.
Parts HeadJewels();
/// The necklace, bound to the spine. It lies high enough to clear any collar.
Parts Pearls();

}  // namespace art::clients
