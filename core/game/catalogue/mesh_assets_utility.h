#pragma once

#include <string>
#include <vector>

#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"

namespace engine {
class Mesh;
}

namespace game {

/// Steps that build the objects a component needs, and can be repeated.
struct MeshAssets::Utility {
    using ObjectRef = engine::Ref<engine::Object>;

    /// `t`, or a new object of that name, under `parent` with its local pose reset.
    static ObjectRef EnsureTransform(const std::string& tName, ObjectRef t, ObjectRef parent,
                                     const engine::Vec3& localPos = {}, bool addUnselect = false);
    /// The same without the reset, and `t` is renamed too.
    static ObjectRef EnsureTransformSimple(const std::string& tName, ObjectRef t, ObjectRef parent,
                                           bool addUnselect = false);

    /// Makes `obj` a T on `go`, or with `addComponent` false destroys it.
    template <class T>
    static void EnsureComponent(bool addComponent, engine::Object& go, engine::Ref<T>& obj) {
        if (!obj) obj = addComponent ? go.GetOrAddComponent<T>() : go.GetComponent<T>();
        if (!addComponent) engine::DestroyComponent(obj);
    }

    /// Keeps the children "Meshes" and "Colliders" of `root` in step with `data`.
    static void EnsureMeshes(engine::Object& root, const MeshData& data,
                             const std::shared_ptr<engine::Material>& material, bool useAltLayer = false);
    /// Adds or removes children of `parent` until it has `count`, and lists them.
    static std::vector<ObjectRef> FillMeshList(engine::Object& parent, const std::string& childName, int count);
    static void SetupMeshObject(engine::Object& go, std::shared_ptr<engine::Mesh> mesh,
                                std::shared_ptr<engine::Material> material);
    static void SetupCollider(engine::Object& go, std::shared_ptr<engine::Mesh> mesh, bool useAltLayer);
    static void SetupTrigger3D(engine::Object& go, std::shared_ptr<engine::Mesh> mesh);
};

}  // namespace game
