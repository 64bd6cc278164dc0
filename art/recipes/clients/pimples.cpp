/*
 * Describes the pimples as a function of a point on the face, summed over a fixed list. The recipe
 * bakes that function into a picture, and a shader can also call it directly.
 */
#include "art/recipes/clients/pimples.h"

#include "art/baker/recipe.h"
#include "art/recipes/clients/face_maps.h"

namespace art::clients {
namespace {

constexpr int kMapSize = 384;

/// Where each is, and its radius. All lie under the jelly mask.
const Vec3 kPimples[] = {{-0.56f, -0.40f, 0.062f}, {-0.40f, -0.47f, 0.040f}, {-0.62f, -0.56f, 0.042f},
                         {-0.29f, -0.34f, 0.030f}, {0.50f, -0.43f, 0.066f},  {0.66f, -0.35f, 0.036f},
                         {0.33f, -0.37f, 0.034f},  {0.56f, -0.61f, 0.038f},  {0.035f, -0.335f, 0.044f},
                         {-0.13f, -0.98f, 0.046f}, {0.20f, -0.96f, 0.032f},  {-0.25f, 0.53f, 0.050f},
                         {0.08f, 0.48f, 0.036f},   {0.31f, 0.52f, 0.044f},   {-0.05f, 0.13f, 0.034f}};

const Recipe kPimpleMap("pimples", [](const Output& out) {
    SavePicture(out, "peel/pimples", FaceMap(kMapSize, Pimples), {.bleed = false});
});

}  // namespace

Vec4 Pimples(Vec2 point) {
    Vec2 slope;
    float tip = 0;
    float soreness = 0;
    for (const Vec3& pimple : kPimples) {
        // Measured in radii, so the same falloffs fit every size.
        const Vec2 offset = (point - Vec2(pimple)) / pimple.z;
        const float away = Length(offset);
        slope += offset * SmoothStep(1.15f, 0.7f, away);
        // Only the larger ones have a tip: a radius of 0.040 does, 0.038 does not.
        tip += pimple.z > 0.039f ? SmoothStep(0.46f, 0.26f, away) : 0;
        // The core and a halo reaching out to 2.4 radii add up to 1.1 at the centre, hence the
        // clamp below.
        soreness += 0.65f * SmoothStep(1.1f, 0.75f, away) + 0.45f * SmoothStep(2.4f, 0.6f, away);
    }
    return {0.5f + 0.5f * slope, tip, Clamp01(soreness)};
}

}  // namespace art::clients
