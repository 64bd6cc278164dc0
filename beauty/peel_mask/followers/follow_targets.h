#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Keeps anchors, and whatever hangs on them, on vertices of a mesh as it deforms.
class FollowTargets : public engine::Component {
public:
    static void Describe(engine::Schema<FollowTargets>& schema);

    std::vector<engine::Ref<engine::Object>> followTargets;  ///< Each has a SprinkleAttach.
    engine::Ref<engine::SkinnedMeshRenderer> smr;
    bool followVertex = false;

private:
    void OnLateFrame() override;
};

}  // namespace game
