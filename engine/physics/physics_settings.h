#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// The resource "PhysicsSettings": which layers pass through each other. All others collide.
struct PhysicsSettings : Asset {
    struct Exception {
        static void Describe(Schema<Exception>& schema);

        LayerMask layers;
        LayerMask passThrough;
    };

    static void Describe(Schema<PhysicsSettings>& schema);

    bool Collide(int layer, int otherLayer) const;

    std::vector<Exception> exceptions;
};

}  // namespace engine
