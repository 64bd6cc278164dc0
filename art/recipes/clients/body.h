#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// The neck, the shoulders and the trunk as a distance field; clothes are cut to fit it.
float BodySolid(Vec3 point);
/// The point `lift` off the front of the body that is seen at `point`.
Vec3 OnChest(Vec2 point, float lift);

/// The skin that shows above the dress ("Body"), and the "Necklace".
void AddBody(Model& model, const Look& look);
/// Both arms with their hands, already lit: they move too far to share shadows with the rest of her.
void AddArms(Model& model, const Look& look);

}  // namespace art::clients
