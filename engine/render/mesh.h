#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/geometry.h"
#include "engine/render/resource.h"

namespace engine {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    Vec4 weights;
};

/// How the vertices move at weight 1. Only those that move are listed.
struct BlendShape {
    struct Offset {
        std::uint32_t vertex = 0;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// Triangles. Every list of vertex values is either empty or as long as `positions`.
struct Geometry {
    /// Smooth across shared vertices.
    void ComputeNormals();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec3> tangents;
    std::vector<Vec4> colors;  ///< Linear; white when empty.
    std::vector<Vec2> uvs;
    std::vector<Vec2> light;  ///< The baked share of the sky and of the sun; all of both when empty.

    /// Three for each triangle (a, b, c), whose front is where Cross(b - a, c - a) points.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each sub-mesh after the first begins.
    std::vector<int> subMeshStarts;

    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's at rest.
    std::vector<BlendShape> blendShapes;
};

/// Geometry that can be drawn. It stays readable: a mesh read from a file may let go of its geometry while nothing
/// needs it, and reads it again when something does.
class Mesh : public Asset, public Counted<Mesh> {
public:
    /// Gives the geometry again, the same as it was.
    using Source = std::function<Geometry()>;

    explicit Mesh(Geometry geometry) { SetGeometry(std::move(geometry)); }
    /// "model#Node".
    static std::shared_ptr<Mesh> Import(const std::string& name);

    const Geometry& GetGeometry() const {
        if (!isLoaded) Reload();
        return geometry;
    }
    /// Throws if the lists do not fit together. Forgets the source.
    void SetGeometry(Geometry geometry);
    /// Goes up with each SetGeometry.
    int Version() const { return version; }

    /// Lets go of the geometry, which `source` gives back when it is next needed.
    void Unload(Source source);
    /// Lets go of the geometry once more, when it has a source, as the device does once it has a copy of its own.
    /// Kept from then on if anything reads it again. Either way it stays readable.
    void UnloadUnused() const;
    /// Lets go of the device's copy, which is made again when it is next drawn, from geometry read again if need be
    /// and let go of again once the device has it.
    void ReleaseDeviceCopy() const;
    /// Holds neither its geometry nor a device copy of it.
    bool HoldsNothing() const { return !isLoaded && !slot.copy; }

    const Bounds& LocalBounds() const { return bounds; }
    int VertexCount() const { return vertexCount; }
    int SubMeshCount() const { return static_cast<int>(subMeshStarts.size()) + 1; }
    std::span<const std::uint32_t> SubMesh(int index) const;
    /// Where SubMesh(index) starts in the indices, and how many it has; known without the geometry.
    std::pair<std::size_t, std::size_t> SubMeshRange(int index) const;
    /// -1 when there is none of that name.
    int FindBlendShape(std::string_view name) const;
    /// The farthest that it moves any vertex at weight 1.
    float BlendShapeReach(int index) const { return reaches.at(index); }

    DeviceSlot& Slot() const { return slot; }

private:
    void Reload() const;

    mutable Geometry geometry;
    Bounds bounds;
    std::vector<float> reaches;
    int vertexCount = 0;
    std::size_t indexCount = 0;
    std::vector<int> subMeshStarts;
    int version = 0;
    mutable DeviceSlot slot;
    Source source;  ///< Empty unless the geometry can be read again.
    mutable bool isLoaded = true;
    mutable bool wasUnused = false;  ///< Let go of by UnloadUnused.
    mutable bool isWanted = false;   ///< Read again after that: something reads it after it is drawn.
};

}  // namespace engine
