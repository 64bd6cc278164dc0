#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/toolkit/sound/clip.h"

namespace art::sound {

/// An Ogg Vorbis file of channels that are equally long and lie within -1..1. `quality` runs from -0.1 to 1; at 0.6 the
/// music takes about 130 kilobits a second.
std::vector<std::uint8_t> EncodeVorbis(std::span<const Clip> channels, float quality);

}  // namespace art::sound
