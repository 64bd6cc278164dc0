#pragma once

#include <string_view>

#include "art/toolkit/picture/shape.h"

namespace art::flat {

/// ASCII text in the game's typeface, centred on x = 0 and standing on y = 0. `size` is the em; `spacing` is added
/// between letters.
Shape Text(std::string_view text, float size, float spacing = 0);

}  // namespace art::flat
