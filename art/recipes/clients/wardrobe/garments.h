#pragma once

// The first part of a garment is white cloth, which an outfit gives its fabric. The rest is trimming.

#include "art/toolkit/mesh/model.h"

namespace art::clients {

Parts Corset();
Parts Camisole();
Parts Tee();
Parts SailorTop();
Parts Sweater();

Parts BallSkirt();
Parts Ruffles();
Parts Pleats();
Parts Fishtail();
Parts Jeans();
Parts Shorts();

}  // namespace art::clients
