#pragma once

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Marks an anchor of FollowTargets with the vertex that it follows.
class SprinkleAttach : public engine::Component {
public:
    static void Describe(engine::Schema<SprinkleAttach>& schema);

    /// For authoring: takes the vertex of `smr` that is nearest now.
    void SetNearestVertID();

    int vertexID = 0;
    engine::Ref<engine::SkinnedMeshRenderer> smr;
};

}  // namespace game
