/*
 * Deforms a mesh on the CPU. Pose gathers the mesh, its version, the blend shape weights and the
 * bone matrices into a key, and rebuilds the cached vertices from the rest geometry only when that
 * key differs from the last one. LocalBounds works from the same weights and matrices but never
 * touches the vertices. Weights are stored by shape name, so the overloads that take an index
 * first look the name up in the mesh.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/describe.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

void ApplyBlendShape(PosedVertices& posed, const BlendShape& shape, float weight) {
    for (const BlendShape::Offset& offset : shape.offsets) {
        posed.positions[offset.vertex] += offset.position * weight;
        if (!posed.normals.empty()) posed.normals[offset.vertex] += offset.normal * weight;
    }
}

void ApplyBones(PosedVertices& posed, const std::vector<BoneWeights>& skin, const std::vector<Mat4>& bones) {
    for (std::size_t i = 0; i < skin.size(); ++i) {
        // The first influence is applied even at weight 0, as it gives the sum its starting value;
        // its bone index must therefore be valid for every vertex. The others are skipped at
        // weight 0.
        Mat4 blend = bones[skin[i].bones[0]] * skin[i].weights[0];
        for (int k = 1; k < skin[i].weights.length(); ++k) {
            if (skin[i].weights[k] != 0) blend += bones[skin[i].bones[k]] * skin[i].weights[k];
        }
        posed.positions[i] = TransformPoint(blend, posed.positions[i]);
        if (!posed.normals.empty()) posed.normals[i] = TransformVector(blend, posed.normals[i]);
        if (!posed.tangents.empty()) posed.tangents[i] = TransformVector(blend, posed.tangents[i]);
    }
}

}  // namespace

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("bones", &SkinnedMeshRenderer::bones);
    schema.Field("blendShapes", &SkinnedMeshRenderer::blendShapes);
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    const bool exists = GetMesh() && index >= 0 && index < std::ssize(GetMesh()->GetGeometry().blendShapes);
    return exists ? BlendShapeWeight(GetMesh()->GetGeometry().blendShapes[index].name) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(std::string_view name) const {
    return blendShapes[name].IsNull() ? 0 : blendShapes[name].AsFloat();
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const bool exists = GetMesh() && index >= 0 && index < std::ssize(GetMesh()->GetGeometry().blendShapes);
    if (exists) blendShapes.Set(GetMesh()->GetGeometry().blendShapes[index].name, static_cast<double>(weight));
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    if (GetMesh()) SetBlendShapeWeight(GetMesh()->FindBlendShape(name), weight);
}

PosedVertices& SkinnedMeshRenderer::Pose() const {
    if (!GetMesh()) {
        posedFor = {};
        return posed = {};
    }
    const Geometry& rest = GetMesh()->GetGeometry();
    PoseKey key{.mesh = GetMesh(), .meshVersion = GetMesh()->Version(), .boneMatrices = BoneMatrices()};
    for (const BlendShape& shape : rest.blendShapes) key.weights.push_back(BlendShapeWeight(shape.name));
    if (key == posedFor) return posed;

    // Another mesh or version drops the device slot altogether. A mere change of pose keeps it and
    // marks it stale further down.
    if (key.mesh != posedFor.mesh || key.meshVersion != posedFor.meshVersion) posed.slot = {};
    // Starts again from the rest geometry, because both deformations change the vertices in place
    // and would otherwise pile up from pose to pose.
    posed.positions = rest.positions;
    posed.normals = rest.normals;
    posed.tangents = rest.tangents;
    for (std::size_t i = 0; i < key.weights.size(); ++i) {
        if (key.weights[i] != 0) ApplyBlendShape(posed, rest.blendShapes[i], key.weights[i]);
    }
    // Has to follow the blend shapes, whose offsets are added to rest positions, before any bone
    // has turned them.
    ApplyBones(posed, rest.skin, key.boneMatrices);
    posed.slot.isStale = true;
    posedFor = std::move(key);
    return posed;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    Bounds rest = Renderer::LocalBounds();
    if (rest.IsEmpty()) return rest;
    for (int i = 0; i < std::ssize(GetMesh()->GetGeometry().blendShapes); ++i) {
        // The absolute value is needed because a negative weight pushes vertices just as far the
        // other way. A weight of -0.5 with a reach of 2 widens the box by 1 on every side, and the
        // margins of several shapes add up.
        const float margin = std::abs(BlendShapeWeight(i)) * GetMesh()->BlendShapeReach(i);
        rest = {rest.min - margin, rest.max + margin};
    }
    Bounds all;
    for (const Mat4& bone : BoneMatrices()) {
        const Bounds moved = rest.Transformed(bone);
        all.Include(moved.min);
        all.Include(moved.max);
    }
    // A mesh without bind poses has no matrices, so nothing was included and the widened rest box
    // stands.
    return all.IsEmpty() ? rest : all;
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const std::vector<Mat4>& bindPoses = GetMesh()->GetGeometry().bindPoses;
    const Mat4 toLocal = transform().WorldToLocal();
    std::vector<Mat4> matrices(bindPoses.size(), Mat4(1));
    for (std::size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
        // Read from right to left: mesh space to the bone's space, then to the world, then to this
        // renderer's local space. A bone that is unset or absent from the list keeps the identity,
        // which leaves its vertices where the mesh has them.
        if (bones[i]) matrices[i] = toLocal * bones[i]->transform().LocalToWorld() * bindPoses[i];
    }
    return matrices;
}

}  // namespace engine
