/*
 * Collects the meshes of a model into one list to draw and one for colliders, going only by the
 * names of the objects that carry them. GetMeshData does this for one model, and
 * EnsureMeshDataList repeats it, through the caller's function, for a whole folder.
 */
#include "core/game/catalogue/mesh_data.h"

#include "core/framework/utilities/list_extension.h"
#include "engine/base/strings.h"
#include "engine/render/renderer.h"

namespace game {

MeshAssets::MeshData MeshAssets::MeshData::GetMeshData(const engine::Object& g) {
    const auto renderers = g.GetComponentsInChildren<engine::Renderer>();
    return {g.Name(), GetMeshesFromMeshFilters("Mesh", renderers), GetMeshesFromMeshFilters("Collider", renderers)};
}

MeshAssets::MeshData::Meshes MeshAssets::MeshData::GetMeshesFromMeshFilters(
    std::string_view meshName, const std::vector<engine::Ref<engine::Renderer>>& mfs) {
    Meshes found;
    for (const engine::Ref<engine::Renderer>& renderer : mfs) {
        // Each list is filled by its own search, so a name such as "MeshCollider" matches both,
        // and one with neither word is left out.
        if (engine::Contains(renderer->object().Name(), meshName)) found.push_back(renderer->GetMesh());
    }
    return found;
}

std::vector<std::string> MeshAssets::MeshData::GetMeshDataNames(const std::vector<MeshData>& data) {
    return ListExtension::Map(data, &MeshData::name);
}

const MeshAssets::MeshData& MeshAssets::MeshData::GetMeshDataFromList(const std::vector<MeshData>& md,
                                                                      std::string_view meshDataName) {
    // The result refers into `md`, which must outlive it.
    return ListExtension::FindOrFirst(md, ListExtension::Named(meshDataName));
}

void MeshAssets::MeshData::EnsureMeshDataList(std::vector<engine::Ref<engine::Object>>& objectsList,
                                              std::vector<MeshData>& meshDataList, std::string_view path,
                                              const std::function<MeshData(const engine::Object&)>& getData) {
    objectsList = engine::resources::detail::LoadTemplates(path);
    // Both lists are replaced, and the record at an index belongs to the object at that index.
    meshDataList = ListExtension::Map(objectsList, [&getData](const auto& object) { return getData(*object); });
}

}  // namespace game
