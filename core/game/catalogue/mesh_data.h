#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/catalogue/mesh_assets.h"

namespace engine {
class Mesh;
}

namespace game {

/// For authoring: the meshes of a model, told apart by the names of their objects.
struct MeshAssets::MeshData {
    using Meshes = std::vector<std::shared_ptr<engine::Mesh>>;

    static MeshData GetMeshData(const engine::Object& g);
    /// Of the renderers whose object's name contains `meshName`.
    static Meshes GetMeshesFromMeshFilters(std::string_view meshName,
                                           const std::vector<engine::Ref<engine::Renderer>>& mfs);
    static std::vector<std::string> GetMeshDataNames(const std::vector<MeshData>& data);
    /// The first when none has that name.
    static const MeshData& GetMeshDataFromList(const std::vector<MeshData>& md, std::string_view meshDataName);
    /// Fills both lists from the templates in the folder `path`.
    static void EnsureMeshDataList(std::vector<engine::Ref<engine::Object>>& objectsList,
                                   std::vector<MeshData>& meshDataList, std::string_view path,
                                   const std::function<MeshData(const engine::Object&)>& getData);

    std::string name;
    Meshes meshes;
    Meshes colliderMeshes;
};

}  // namespace game
