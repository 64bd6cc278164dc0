#pragma once

// What is painted on the face. The maps look at the resting face from the front; blend shapes carry them along.

#include "art/recipes/clients/expression.h"
#include "art/toolkit/picture/image.h"

namespace art::clients {

inline constexpr std::uint32_t kInk = 0x2A1419;
/// The maps cover x and y this far to either side of the head's middle.
inline constexpr float kMapReach = 1.28f;

inline Vec2 FaceUv(Vec2 point) {
    return point / (2 * kMapReach) + 0.5f;
}
inline Vec2 FacePoint(Vec2 uv) {
    return (uv * 2.0f - 1.0f) * kMapReach;
}

/// Red: creases and nostrils. Green: the lips. Blue: the brows. Alpha: painted highlights.
Vec4 Markings(Vec2 point);
/// Where make-up goes. Red: a face mask. Green: the lips. Blue: the cheeks. Alpha: the eyelids.
Vec4 Regions(Vec2 point);
/// The sRGB colour of an eyeball, at `offset` iris radii from the middle of the pupil.
Vec3 Eyeball(Vec2 offset, std::uint32_t iris);

/// A square map of something that is given for each point of the face.
Image FaceMap(int size, const std::function<Vec4(Vec2 point)>& paint);

}  // namespace art::clients
