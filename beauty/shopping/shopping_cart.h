#pragma once

#include "engine/physics/mesh_collider.h"
#include "engine/scene/object.h"

namespace game {

/// Marks the cart. A collider of its whole mesh would be a lid on it, so its children make the walls.
class ShoppingCart : public engine::Component {
    void OnCreated() override { engine::DestroyComponent(object().GetComponent<engine::MeshCollider>()); }
};

}  // namespace game
