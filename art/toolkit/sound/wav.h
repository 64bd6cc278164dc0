#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "art/toolkit/sound/clip.h"

namespace art::sound {

/// A 16-bit PCM file of channels that are equally long and lie within -1..1.
std::vector<std::uint8_t> EncodeWav(std::span<const Clip> channels);

}  // namespace art::sound
