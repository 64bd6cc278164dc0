#pragma once

#include "art/toolkit/sound/clip.h"

namespace art::sound {

// Two-pole filters that may be swept. Frequencies are in hertz. Each lengthens the clip by a short tail.

Clip LowPass(const Clip& clip, const Contour& cutoff);
Clip HighPass(const Clip& clip, const Contour& cutoff);

/// `sharpness` is the centre frequency over the bandwidth: 1 is breath, 10 nearly a whistle.
Clip BandPass(const Clip& clip, const Contour& centre, float sharpness);

}  // namespace art::sound
