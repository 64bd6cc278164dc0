#pragma once

#include "art/toolkit/mesh/material.h"

namespace art::clients {

enum class Weave { Plain, Stars, Gingham, Tartan, Scales, Knit, Denim };

/// Colours are 0xRRGGBB.
struct Fabric {
    Weave weave = Weave::Plain;
    std::uint32_t ground = 0;
    std::uint32_t thread = 0;
    float gloss = 0.1f;
};

/// `name` is that of its picture.
Material Woven(const Fabric& fabric, const std::string& name);

}  // namespace art::clients
