#pragma once

#include "art/recipes/clients/look.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

/// The head that all clients share, as a distance field.
float HeadSolid(Vec3 point);
/// The point of the resting face that is seen at `point` from the front.
Vec3 OnFace(Vec2 point);

/// Hangs the face ("head"), its lashes, the ears and the earrings on the head bone.
void AddHead(Model& model, const Look& look);

}  // namespace art::clients
