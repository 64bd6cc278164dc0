#pragma once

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
