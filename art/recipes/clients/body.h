#pragma once

#include "art/recipes/clients/look.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

inline constexpr float kElbowRadius = 0.2f;

/// The neck, the shoulders and the trunk as a distance field; clothes are cut to fit it.
float BodySolid(Vec3 point);
/// The point `lift` off the front of the body that is seen at `point`.
Vec3 OnChest(Vec2 point, float lift);

/// What multiplies the colour of the skin under the chin.
Vec3 JawShadow(const Vec3& point);
/// The right forearm and hand, bound to the bones that follow `upperArm`.
Mesh Forearm(Bone upperArm);

/// The skin that shows above the dress ("Body"), and the "Necklace".
void AddBody(Model& model, const Look& look);
/// Both arms with their hands, already lit: they move too far to share shadows with the rest of her.
void AddArms(Model& model, const Look& look);

}  // namespace art::clients
