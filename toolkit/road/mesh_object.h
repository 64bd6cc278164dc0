#pragma once

#include "engine/render/renderer.h"

namespace game {

/// Carries one generated mesh, and keeps its stencil mark and place in the drawing order across changes of material.
class MeshObject : public engine::Component {
public:
    static void Describe(engine::Schema<MeshObject>& schema);

    /// Its object's renderer, which also holds the mesh; added when there is none.
    engine::Renderer& mr();
    engine::Renderer& mf() { return mr(); }
    engine::Renderer& GetMr() { return mr(); }
    engine::Renderer& GetMf() { return mr(); }
    engine::Bounds boundingBox() { return mr().WorldBounds(); }

    void SetMesh(std::shared_ptr<engine::Mesh> m) { mf().SetMesh(std::move(m)); }
    void SetMaterial(std::shared_ptr<engine::Material> mat);
    /// On a copy of the material. The render queue is its `order`.
    void SetStencilAndRenderQueue(int stencil, int renderQueue);
    void SetShadowMode(engine::ShadowMode shadowMode) { mr().shadowMode = shadowMode; }

private:
    engine::Ref<engine::MeshRenderer> _mr;
    bool hasStencil = false;
    int stencilValue = 0;
    int renderQueueValue = 0;
};

}  // namespace game
