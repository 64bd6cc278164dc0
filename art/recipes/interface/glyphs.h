#pragma once

// One-colour signs that full-colour icons are also made from. Each reaches about 80 units from the origin.

#include "art/toolkit/picture/shape.h"

namespace art::flat {

Shape CheckSign();
Shape ChevronSign();
Shape PlaySign();
Shape CrownSign();
Shape KeyholeSign();
Shape ShackleSign();
Shape BowSign();
Shape BagSign();
Shape BagHandleSign();
Shape CupSign();
Shape CupHandlesSign();
Shape CameraSign();
Shape BustSign();

}  // namespace art::flat
