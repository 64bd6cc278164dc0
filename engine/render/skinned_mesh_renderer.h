#pragma once

#include <string_view>

#include "engine/data/data.h"
#include "engine/render/renderer.h"
#include "engine/render/resource.h"

namespace engine {

/// The vertices of a deformed mesh, in its renderer's local space.
struct PosedVertices {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec3> tangents;
    DeviceSlot slot;
};

/// Draws a mesh deformed by its blend shapes and then by its bones.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    /// Weights are 1 for the whole shape. One that the mesh does not have is ignored and reads as 0.
    float BlendShapeWeight(int index) const;
    float BlendShapeWeight(std::string_view name) const;
    void SetBlendShapeWeight(int index, float weight);
    void SetBlendShapeWeight(std::string_view name, float weight);

    /// One for each of the mesh's bind poses.
    const std::vector<Ref<Object>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Object>> bones) { this->bones = std::move(bones); }

    /// The mesh as it is posed now. Worked out again only when the pose has changed.
    PosedVertices& Pose() const;
    /// Around the mesh in any pose that its bones have now; quick rather than tight.
    Bounds LocalBounds() const override;

private:
    /// All that a pose depends on.
    struct PoseKey {
        bool operator==(const PoseKey&) const = default;

        std::shared_ptr<Mesh> mesh;
        int meshVersion = 0;
        std::vector<float> weights;
        std::vector<Mat4> boneMatrices;
    };

    std::vector<Mat4> BoneMatrices() const;

    std::vector<Ref<Object>> bones;
    Data blendShapes = Data::Record();  ///< Weights by name.
    mutable PoseKey posedFor;
    mutable PosedVertices posed;
};

}  // namespace engine
