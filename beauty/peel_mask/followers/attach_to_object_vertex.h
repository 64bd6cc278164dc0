#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

/// Keeps objects on vertices of a mesh as it deforms.
class AttachToObjectVertex : public engine::Component {
public:
    struct FollowObject {
        static void Describe(engine::Schema<FollowObject>& schema);

        int vertex = 0;
        engine::Vec3 offset;  ///< From the vertex to the object when it was attached. Following leaves it out.
    };

    static void Describe(engine::Schema<AttachToObjectVertex>& schema);

    /// For authoring: fills `followObjects` with the vertices that are nearest now.
    void AttatchToNearestVertex();

    std::vector<FollowObject> followObjects;
    std::vector<engine::Ref<engine::Object>> followTransforms;  ///< In the same order.
    engine::Ref<engine::Object> maskTransform;                  ///< Places the vertices in the world.
    engine::Ref<engine::SkinnedMeshRenderer> followMesh;
    bool followVertex = false;

private:
    void OnFrame() override;

    engine::Vec3 PlaceOf(const engine::Vec3& vertex) const;
};

}  // namespace game
