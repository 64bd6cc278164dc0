/*
 * Finds or adds the renderer for a generated mesh and applies material, stencil mark and drawing
 * order to it, remembering the last two across material changes.
 */
#include "toolkit/road/mesh_object.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"

namespace game {

void MeshObject::Describe(engine::Schema<MeshObject>& schema) {
    schema.Field("hasStencil", &MeshObject::hasStencil);
    schema.Field("stencilValue", &MeshObject::stencilValue);
    schema.Field("renderQueueValue", &MeshObject::renderQueueValue);
}

engine::Renderer& MeshObject::mr() {
    if (!_mr) _mr = object().GetOrAddComponent<engine::MeshRenderer>();
    return *_mr;
}

void MeshObject::SetMaterial(std::shared_ptr<engine::Material> mat) {
    mr().SetMaterial(std::move(mat));
    // The mark was set on the former material's own copy, so a new material needs it again.
    if (hasStencil) SetStencilAndRenderQueue(stencilValue, renderQueueValue);
}

void MeshObject::SetStencilAndRenderQueue(int stencil, int renderQueue) {
    hasStencil = true;
    stencilValue = stencil;
    renderQueueValue = renderQueue;
    // Without a material the values wait for the next SetMaterial.
    if (!mr().SharedMaterial()) return;
    engine::Material& own = *mr().OwnMaterial();
    own.state.order = renderQueue;
    own.SetFloat(engine::kStencilMark, static_cast<float>(stencil));
}

}  // namespace game
