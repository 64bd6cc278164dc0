#pragma once

#include <cstddef>

#include "engine/render/gl/name.h"
#include "engine/render/resource.h"

namespace engine {
class DrawList;
class Renderer;
}  // namespace engine

namespace engine::gl {

/// What a shader reads from a list that a mesh leaves empty.
void SetDefaultAttributes();

/// Binds the vertices and indices of a renderer's mesh, in its present pose, uploading what has changed.
void BindVertices(const Renderer& renderer);

/// Call once between frames. Lets go of the device's copies of meshes, those drawn least lately first, until the rest
/// take at most `budget` bytes; a copy drawn within the last `idleFrames` frames is kept whatever it takes. Copies of
/// a pose belong to their renderer and stay. Every scene of a game would otherwise stay on the device for good.
void FitMeshesInto(std::size_t budget, int idleFrames);
/// What the copies that FitMeshesInto may let go of take now.
std::size_t BytesOfMeshes();

/// Buffers that are filled anew for each draw list.
class ListBuffers {
public:
    ListBuffers();

    void Upload(const DrawList& list);
    void Bind() const { glBindVertexArray(array); }

private:
    Name array{Name::Kind::VertexArray};
    Name vertices{Name::Kind::Buffer};
    Name indices{Name::Kind::Buffer};
};

}  // namespace engine::gl
