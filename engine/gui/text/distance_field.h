#pragma once

#include "engine/gui/text/font.h"

namespace engine {

/// For each pixel, the distance to the edge of the shape in `bitmap`: 1/2 on it, 0 at `reach` pixels outside and 1
/// as far inside. The result is half as fine as the bitmap and `reach` larger on each side; `reach` is in its pixels.
Font::Bitmap MakeDistanceField(const Font::Bitmap& bitmap, int reach);

}  // namespace engine
