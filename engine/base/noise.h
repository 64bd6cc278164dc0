#pragma once

namespace engine {

/// Smooth gradient noise in 0..1, with about one hill to a unit. It is 0.5 wherever both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace engine
