#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace engine {
class Mesh;
}

/// Flat strips of a given width, centred on a closed line in the plane z = 0. Each refills `mesh`, or makes one when
/// it is null, and returns it. Joined strips pinch to nothing at a point where the line runs straight on.
namespace game::OutlinerTool {

using Shape = std::vector<engine::Vec2>;
using MeshPtr = std::shared_ptr<engine::Mesh>;

/// With mitred corners. Its u counts units of length, stretched so that the loop ends on a whole number.
MeshPtr GetOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, bool addUvs, bool closeEnd);
/// The same in a colour. This one is always closed, and it is `closeEnd` that asks for uvs.
MeshPtr GetOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color, bool addUvs,
                       bool closeEnd);
/// With sharp corners bevelled, and no uvs.
MeshPtr NewOulineMeshAlgo(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color);
/// One loose quad for each edge, along which the texture repeats about every `unitsPrLoop`.
MeshPtr GetSplitOutlineMesh(const Shape& shape, float thickness, MeshPtr mesh, engine::Color color, float unitsPrLoop);

/// Adds a pair of vertices, and the quad that joins it to the next pair or, with `isLast`, to the first.
void AddQuad(engine::Vec2 p1, engine::Vec2 p2, std::vector<engine::Vec3>& verts, std::vector<std::uint32_t>& tris,
             bool isLast);
/// Wraps into 0..count - 1.
int LoopIdx(int i, int count);

}  // namespace game::OutlinerTool
