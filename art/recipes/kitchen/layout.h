#pragma once

#include "art/toolkit/mesh/finishes.h"
#include "art/toolkit/mesh/light.h"
#include "art/toolkit/mesh/ornaments.h"

// Where things are on the set. The counter's top is y = 0.
namespace art::toy {

inline constexpr float kWallZ = 4.5f;
inline constexpr float kWallTop = 18;
inline constexpr float kFloorY = -8;
/// The kitchen stops well short of the makeover studio, so that the camera's flight there clears the wall.
inline constexpr float kCounterLeft = -17.5f;
inline constexpr float kCounterRight = 24;
inline constexpr float kCounterFront = -6.6f;

/// The microwave is built into the wall, so that the bowl can slide past its door.
inline const Vec3 kMicrowaveSpot(-7.6f, 0, 4.2f);
inline const Vec3 kMicrowaveSize(5.8f, 3.2f, 4.0f);

inline const Vec3 kClientHead(36, 4, 0);

}  // namespace art::toy
