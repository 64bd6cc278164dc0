#pragma once

#include "art/toolkit/numbers.h"

namespace art::clients {

/// At a point of the face. Red and green: the slope of the skin, about 0.5. Blue: a pimple's pale tip. Alpha: how sore.
Vec4 Pimples(Vec2 point);

}  // namespace art::clients
