/*
 * Cuts an object's mesh with SlicesMetadata and builds a new object around each half. Both entry
 * points go through Split, which reads the options and does the cutting, and then CreatePieces,
 * which adds renderer, collider and rigid body. They differ in the callback: AsyncSlice passes
 * one, to learn whether the cut failed, and Slice passes none.
 */
#include "level/stations/slicer/slicer.h"

#include <stdexcept>

#include "engine/assets/describe.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "level/stations/slicer/sliceable.h"
#include "level/stations/slicer/slices_metadata.h"

namespace game::Slicer {
namespace {

using engine::Object;
using engine::Ref;

// The reference points into the component, so it must not outlive the object.
const Sliceable& OptionsOf(const Object& objectToCut) {
    const Ref<Sliceable> sliceable = objectToCut.GetComponent<Sliceable>();
    if (sliceable) return *sliceable;
    throw std::logic_error(
        "Cannot slice non sliceable object, add the sliceable script to the object or inherit from sliceable to "
        "support slicing");
}

// Whether onDone is set also changes the mesh: with it, normals are interpolated along the cut,
// and without it, cut triangles carry no normals over.
SlicesMetadata Split(const engine::Plane& plane, const Object& objectToCut, const std::function<void(bool)>& onDone) {
    const Sliceable& options = OptionsOf(objectToCut);
    return {plane,
            *objectToCut.GetComponent<engine::Renderer>()->GetMesh(),
            options.IsSolid,
            options.ReverseWireTriangles,
            options.ShareVertices,
            options.SmoothVertices,
            onDone};
}

// The piece takes the original's pose, tag and materials, and gets a Sliceable of its own so that
// it can be cut in turn. Its mesh is set by the caller.
Object& CreateMeshObject(const Object& original, std::string_view suffix) {
    Object& piece = Object::Create(original.Name() + std::string(suffix));
    const engine::Transform& pose = original.transform();
    piece.transform().SetLocalPose(pose.Position(), pose.Rotation(), pose.LocalScale());
    piece.SetTag(original.Tag());
    piece.AddComponent<engine::MeshRenderer>()->SetMaterials(original.GetComponent<engine::Renderer>()->Materials());

    const Sliceable& options = OptionsOf(original);
    Sliceable& inherited = *piece.AddComponent<Sliceable>();
    inherited.IsSolid = options.IsSolid;
    inherited.ReverseWireTriangles = options.ReverseWireTriangles;
    inherited.SmoothVertices = options.SmoothVertices;
    inherited.UseGravity = options.UseGravity;
    return piece;
}

void SetupCollidersAndRigidBodys(Object& piece, const std::shared_ptr<engine::Mesh>& mesh, bool useGravity) {
    engine::MeshCollider& collider = *piece.AddComponent<engine::MeshCollider>();
    collider.SetMesh(mesh);
    collider.SetConvex(true);

    engine::RigidBody& body = *piece.AddComponent<engine::RigidBody>();
    body.isInterpolated = true;
    body.useGravity = useGravity;
}

// The split is not const because each half's mesh is built when first asked for.
Slices CreatePieces(const Object& original, SlicesMetadata& split) {
    const auto create = [&original](std::string_view suffix, const std::shared_ptr<engine::Mesh>& mesh) {
        Object& piece = CreateMeshObject(original, suffix);
        piece.GetComponent<engine::Renderer>()->SetMesh(mesh);
        SetupCollidersAndRigidBodys(piece, mesh, OptionsOf(original).UseGravity);
        return Ref<Object>(piece);
    };
    // Braces evaluate from left to right, so the positive piece is created first, which is also
    // its place in Slices.
    return {create("_positive", split.PositiveSideMesh()), create("_negative", split.NegativeSideMesh())};
}

}  // namespace

void AsyncSlice(const engine::Plane& plane, const Object& objectToCut,
                const std::function<void(const Slices&)>& onResult) {
    // The callback runs inside the constructor of SlicesMetadata, so the flag is settled before it
    // is tested and the captured reference does not dangle.
    bool hasFailed = false;
    SlicesMetadata split = Split(plane, objectToCut, [&hasFailed](bool failed) { hasFailed = failed; });
    if (!hasFailed) onResult(CreatePieces(objectToCut, split));
}

Slices Slice(const engine::Plane& plane, const Object& objectToCut) {
    // The empty braces make an empty std::function, so no failure is reported and both pieces are
    // always created.
    SlicesMetadata split = Split(plane, objectToCut, {});
    return CreatePieces(objectToCut, split);
}

}  // namespace game::Slicer
