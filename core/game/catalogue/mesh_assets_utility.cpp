/*
 * Builds the child objects that carry a model's meshes and colliders, reusing those already in the
 * scene. EnsureMeshes leads: it finds or makes a holder for each kind, has FillMeshList bring the
 * holder to the right number of children, then fits child i with mesh i. Nothing is remembered
 * between calls; the object tree itself is the only state, which is why a repeated call adjusts
 * the tree instead of adding to it.
 */
#include "core/game/catalogue/mesh_assets_utility.h"

#include "core/framework/relays/trigger_3d.h"
#include "core/framework/utilities/transform_extensions.h"
#include "core/framework/utilities/unselect.h"
#include "core/game/catalogue/mesh_data.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

using ObjectRef = engine::Ref<engine::Object>;

// The name is used only for a new object; one that is passed in keeps its own. With addUnselect
// the object is marked as well as its children.
ObjectRef Adopt(const std::string& name, ObjectRef t, ObjectRef parent, bool addUnselect) {
    if (!t) t = engine::Object::Create(name);
    if (t->Parent() != parent) t->SetParent(parent);
    if (addUnselect) {
        t->GetOrAddComponent<Unselect>();
        for (const ObjectRef& child : TransformExtensions::GetAllChildren(*t, true))
            child->GetOrAddComponent<Unselect>();
    }
    return t;
}

}  // namespace

ObjectRef MeshAssets::Utility::EnsureTransform(const std::string& tName, ObjectRef t, ObjectRef parent,
                                               const engine::Vec3& localPos, bool addUnselect) {
    t = Adopt(tName, t, parent, addUnselect);
    // The local pose is measured from the parent, so it is reset only once the parent is settled.
    TransformExtensions::ResetLocal(*t, localPos);
    return t;
}

ObjectRef MeshAssets::Utility::EnsureTransformSimple(const std::string& tName, ObjectRef t, ObjectRef parent,
                                                     bool addUnselect) {
    t = Adopt(tName, t, parent, addUnselect);
    // Adopt leaves the name of an existing object alone, so it is set here.
    t->SetName(tName);
    return t;
}

void MeshAssets::Utility::EnsureMeshes(engine::Object& root, const MeshData& data,
                                       const std::shared_ptr<engine::Material>& material, bool useAltLayer) {
    // The holder is looked up by name, so renaming it in the scene leads to a second one. Its
    // local pose is reset on each call.
    const auto fill = [&root](const std::string& holder, const std::string& childName, const MeshData::Meshes& meshes) {
        return FillMeshList(*EnsureTransform(holder, root.FindChild(holder), root), childName, std::ssize(meshes));
    };
    const std::vector<ObjectRef> drawn = fill("Meshes", "MeshObject", data.meshes);
    // FillMeshList returns exactly as many children as there are meshes, so i is valid in both
    // lists.
    for (std::size_t i = 0; i < drawn.size(); ++i) SetupMeshObject(*drawn[i], data.meshes[i], material);
    const std::vector<ObjectRef> solid = fill("Colliders", "MeshCollider", data.colliderMeshes);
    for (std::size_t i = 0; i < solid.size(); ++i) SetupCollider(*solid[i], data.colliderMeshes[i], useAltLayer);
}

// Children are counted whatever their name, so `parent` must hold nothing else: a foreign child
// would be reused or destroyed. A count of 0 empties it.
std::vector<ObjectRef> MeshAssets::Utility::FillMeshList(engine::Object& parent, const std::string& childName,
                                                         int count) {
    while (parent.ChildCount() < count) EnsureTransform(childName, {}, parent, {}, true);
    // Child(count) is the first one too many. With 5 children and a count of 3, index 3 is removed
    // twice and children 0 to 2 stay.
    while (parent.ChildCount() > count) {
        engine::Object& surplus = parent.Child(count);
        surplus.SetParent({});  // It would otherwise count until the end of the frame.
        engine::Destroy(surplus);
    }
    return parent.Children();
}

void MeshAssets::Utility::SetupMeshObject(engine::Object& go, std::shared_ptr<engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material) {
    engine::Renderer& renderer = *go.GetOrAddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetMaterial(std::move(material));
}

void MeshAssets::Utility::SetupCollider(engine::Object& go, std::shared_ptr<engine::Mesh> mesh, bool useAltLayer) {
    go.GetOrAddComponent<engine::MeshCollider>()->SetMesh(std::move(mesh));
    go.SetLayer(engine::layers::Index(useAltLayer ? "DefaultAlt" : "Default"));
    TransformExtensions::ResetLocal(go);
}

void MeshAssets::Utility::SetupTrigger3D(engine::Object& go, std::shared_ptr<engine::Mesh> mesh) {
    go.GetOrAddComponent<Trigger3D>()->EnsureCollider<engine::MeshCollider>()->SetMesh(std::move(mesh));
}

}  // namespace game
