#pragma once

#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_arrays.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// Makes draw calls into whatever framebuffer is bound, and changes only the state that differs from the last one.
class Pipeline {
public:
    explicit Pipeline(bool isSoftware);

    /// Without depth, materials' depth tests and writes are ignored.
    void BeginPass(const View& view, bool hasDepth);
    void Clear(const Color& color, bool depthToo);
    /// Call once between frames: Program::FitInto, for every program, kernels included.
    void FitPrograms(std::size_t budget, int idleFrames);

    void DrawSlot(const Renderer& renderer, int slot);
    /// Batches are drawn from the list that was set last.
    void SetList(const DrawList& list) { listBuffers.Upload(list); }
    void DrawBatch(const DrawList::Batch& batch);
    /// A pass of its own over the whole viewport, with `picture` as the main texture.
    void DrawPicture(const Texture& picture, const Material& material);
    /// Binds all that a dispatch needs. Throws when something that the kernel writes to is missing.
    void UseKernel(const ComputeKernel& kernel, const Properties& values);

    const Material& MaterialOf(const DrawStyle& style) const { return style.material ? *style.material : *plain; }
    /// Draws into `texture`.
    GLuint FramebufferOf(const Texture& texture) const;
    GLuint IdOf(const Texture& texture) const;

    DrawStatistics statistics;

private:
    void Use(const Material& material, const Texture* mainTexture, const Mat4& objectToWorld, Cull cull);
    void BindSamplers(const Program& wanted, const Properties& textures, const Texture* mainTexture) const;
    void SetState(const DrawState& wanted);
    void Draw(std::ptrdiff_t firstIndex, std::size_t indexCount);

    bool isSoftware;
    std::shared_ptr<Material> plain = Material::WithShader("Sprite");
    Texture white;
    ListBuffers listBuffers;
    ListBuffers wholeViewport;

    View view;
    bool hasDepth = false;
    std::optional<DrawState> state;
    const Program* program = nullptr;
};

}  // namespace engine::gl
