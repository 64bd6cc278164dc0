#pragma once

#include "art/recipes/clients/expression.h"
#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/render.h"

namespace art::clients {

/// Paints a client's face as data/Shaders/Face does, in the make-up of her portrait.
SurfaceShader PortraitFace(const Look& look, const Expression& expression);

/// Her head and shoulders on a clear background.
Image Cutout(Model client, const Look& look);
/// A cut-out over her pastel backdrop.
Image Portrait(const Image& cutout, const Look& look);

}  // namespace art::clients
