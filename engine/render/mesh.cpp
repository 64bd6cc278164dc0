/*
 * Stores the geometry of meshes and lets it be dropped and read again. SetGeometry checks the
 * lists, then takes down the counts, bounds and reaches, so that these can be asked for while the
 * geometry is gone. GetGeometry calls Reload when it is. The three flags tell a reading for the
 * device, which may be dropped again, from one by other code after the drop, which makes the
 * geometry stay.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/render/model.h"

namespace engine {
namespace {

bool IsSound(const Geometry& geometry) {
    const std::size_t count = geometry.positions.size();
    const auto fit = [count](const auto&... lists) { return ((lists.empty() || lists.size() == count) && ...); };
    const auto isVertex = [count](std::uint32_t index) { return index < count; };
    // All four bones must exist, even those of weight 0, so a skin without bind poses is refused.
    const auto hasBones = [&geometry](const BoneWeights& vertex) {
        return std::ranges::max(vertex.bones) < geometry.bindPoses.size();
    };
    const auto movesVertices = [&isVertex](const BlendShape& shape) {
        return std::ranges::all_of(shape.offsets, isVertex, &BlendShape::Offset::vertex);
    };
    const std::vector<int>& starts = geometry.subMeshStarts;
    return fit(geometry.normals, geometry.tangents, geometry.colors, geometry.uvs, geometry.light, geometry.skin) &&
           geometry.indices.size() % 3 == 0 && std::ranges::all_of(geometry.indices, isVertex) &&
           std::ranges::all_of(geometry.skin, hasBones) && std::ranges::all_of(geometry.blendShapes, movesVertices) &&
           std::ranges::is_sorted(starts) &&
           (starts.empty() || (starts.front() >= 0 && starts.back() <= std::ssize(geometry.indices)));
}

}  // namespace

void Geometry::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& corner = positions.at(indices[i]);
        // Its length is twice the triangle's area, so large triangles count for more in the sum at
        // a shared vertex.
        const Vec3 area = Cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
        for (std::size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
    }
    for (Vec3& normal : normals) normal = Normalize(normal);
}

std::shared_ptr<Mesh> Mesh::Import(const std::string& name) {
    // "chair#Leg" is node "Leg" of model "chair". The first '#' splits, so only a node's name can
    // contain another.
    const std::size_t mark = name.find('#');
    return mark == name.npos ? nullptr : FindModelMesh(name.substr(0, mark), name.substr(mark + 1));
}

void Mesh::SetGeometry(Geometry geometry) {
    // Before anything changes, so that a throw leaves the mesh as it was.
    if (!IsSound(geometry)) throw std::invalid_argument("the lists of a mesh do not fit together");
    this->geometry = std::move(geometry);
    source = nullptr;
    isLoaded = true;
    wasUnused = isWanted = false;
    vertexCount = static_cast<int>(this->geometry.positions.size());
    indexCount = this->geometry.indices.size();
    subMeshStarts = this->geometry.subMeshStarts;
    bounds = {};
    for (const Vec3& position : this->geometry.positions) bounds.Include(position);
    reaches.clear();
    for (const BlendShape& shape : this->geometry.blendShapes) {
        float& reach = reaches.emplace_back();
        for (const BlendShape::Offset& offset : shape.offsets) reach = std::max(reach, Length(offset.position));
    }
    ++version;
    slot.isStale = true;
}

void Mesh::Unload(Source source) {
    this->source = std::move(source);
    isLoaded = wasUnused = isWanted = false;
    geometry = {};
}

void Mesh::UnloadUnused() const {
    // Without a source the geometry could not be had again.
    if (!source || !isLoaded || isWanted) return;
    geometry = {};
    isLoaded = false;
    wasUnused = true;
}

void Mesh::ReleaseDeviceCopy() const {
    slot.Release();
    wasUnused = false;  // What reads it next is the device, which needs it only for a moment.
}

void Mesh::Reload() const {
    // First, so that if it throws the mesh still counts as unloaded and the next reading tries
    // again.
    geometry = source();
    isLoaded = true;
    // True only if UnloadUnused dropped it and no ReleaseDeviceCopy came since; UnloadUnused then
    // leaves it alone.
    isWanted = wasUnused;
}

// The span points into the mesh's geometry and dangles once that is dropped or replaced.
std::span<const std::uint32_t> Mesh::SubMesh(int index) const {
    const auto [first, count] = SubMeshRange(index);
    return std::span(GetGeometry().indices).subspan(first, count);
}

std::pair<std::size_t, std::size_t> Mesh::SubMeshRange(int index) const {
    // With 12 indices and starts {3, 9}, the sub-meshes are {0, 3}, {3, 6} and {9, 3}; any other
    // index throws.
    const std::size_t first = index == 0 ? 0 : subMeshStarts.at(index - 1);
    const std::size_t end = index + 1 == SubMeshCount() ? indexCount : subMeshStarts.at(index);
    return {first, end - first};
}

int Mesh::FindBlendShape(std::string_view name) const {
    const std::vector<BlendShape>& shapes = GetGeometry().blendShapes;
    const auto found = std::ranges::find(shapes, name, &BlendShape::name);
    return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

}  // namespace engine
