#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace game {

/// Finds the first of several vertices that lie in exactly the same place.
class FirstVertexAt {
public:
    explicit FirstVertexAt(std::size_t expectedCount) { firsts.reserve(expectedCount); }

    /// `index` itself, if it is the first.
    std::uint32_t Note(const engine::Vec3& position, std::size_t index) {
        return firsts.try_emplace(position, static_cast<std::uint32_t>(index)).first->second;
    }

private:
    struct Hash {
        std::size_t operator()(const engine::Vec3& position) const noexcept;
    };

    std::unordered_map<engine::Vec3, std::uint32_t, Hash> firsts;
};

/// The mesh that grows on one side of a cut.
class SliceSide {
public:
    struct Corner {
        engine::Vec3 vertex;
        std::optional<engine::Vec3> normal;  ///< Without one, it takes its triangle's.
        engine::Vec2 uv;
        engine::Vec4 color{1};
        engine::Vec2 light{1};
    };
    using Triangle = std::array<Corner, 3>;

    explicit SliceSide(std::size_t expectedVertices) : firstVertexAt(expectedVertices) {}

    /// A corner always points at the first vertex in its place. Without `shareVertices` it is listed as well.
    void AddTrianglesNormalsAndUvs(const Triangle& corners, bool shareVertices);
    /// Doubles every triangle with one that faces the other way.
    void AddReverseTriangleWinding();
    void DoSmoothing();

    engine::Geometry geometry;

private:
    void AddVertNormalUv(const Corner& corner, const engine::Vec3& normal);

    FirstVertexAt firstVertexAt;
};

}  // namespace game
