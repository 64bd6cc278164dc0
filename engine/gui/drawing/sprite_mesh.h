#pragma once

#include "engine/gui/graphic_mesh.h"

namespace engine {

struct Sprite;

/// Stretches `part` of a sprite, given in 0..1, over `place`. The clear areas of large sprites are left out, as a
/// software renderer pays for every pixel it blends.
void AddSpritePart(GraphicMesh& mesh, const Sprite& sprite, const Rect& part, const Rect& place, const Color& color);

}  // namespace engine
