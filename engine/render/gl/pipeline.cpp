/*
 * Carries out draws and kernel set-up through OpenGL, sending state only when it differs from what
 * was last set. BeginPass stores the view and whether there is depth; a draw then goes through
 * Use, which sets blending, culling, depth and stencil, then the program with its values and
 * samplers, before the vertices are bound and Draw issues the call. `state` and `program` mirror
 * what OpenGL currently has, so code that changes either behind their back must reset them.
 * DrawBatch also relies on SetList having uploaded the list that its batch indexes.
 */
#include "engine/render/gl/pipeline.h"

#include "engine/render/compute_shader.h"
#include "engine/render/gl/buffer_copy.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine::gl {
namespace {

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5
            // leaves 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA for both would leave 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The alpha factors of zero and one leave the target's alpha as it was, so added light
        // does not change its coverage.
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    }
}

void SetStencil(Stencil stencil, int mark) {
    const GLenum test = stencil == Stencil::Write ? GL_ALWAYS : (stencil == Stencil::Equal ? GL_EQUAL : GL_NOTEQUAL);
    glStencilFunc(test, mark, ~0U);
    // The mark is written only where the depth test passes too, since the first two operations,
    // for a failed stencil or depth test, keep the old value.
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Write ? GL_REPLACE : GL_KEEP);
}

/// A mirrored object shows the backs of its triangles.
Cull CullFor(Cull cull, const Mat4& matrix) {
    // This is the determinant of the upper 3x3 part, negative when the handedness flips. A scale
    // of (-1, 1, 1) gives the cross product (0, 0, -1), and its dot product with (0, 0, 1) is -1.
    const bool isMirrored = Dot(Cross(matrix[0], matrix[1]), Vec3(matrix[2])) < 0;
    if (!isMirrored || cull == Cull::None) return cull;
    return cull == Cull::Back ? Cull::Front : Cull::Back;
}

}  // namespace

Pipeline::Pipeline(bool isSoftware) : isSoftware(isSoftware), white(Image({1, 1}, Pixel::From(kWhite))) {
    SetDefaultAttributes();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    // The corners are already in clip space, so with the identity matrices that DrawPicture uses
    // they reach the edges of any viewport.
    const DrawVertex corners[] = {
        {{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}};
    Overlay quad;
    quad.Draw({}, corners);
    wholeViewport.Upload(quad);
}

void Pipeline::BeginPass(const View& view, bool hasDepth) {
    this->view = view;
    this->hasDepth = hasDepth;
    // The view is sent only when the program changes. Forgetting the program makes the first draw
    // send the new view even if the last pass ended with the same program.
    program = nullptr;
    Program::ReleaseCompiler();  // Programs are mostly made in bursts, at the first pass that draws with them.
}

void Pipeline::FitPrograms(std::size_t budget, int idleFrames) {
    program = nullptr;  // It may be let go of, and another made where it was.
    Program::FitInto(budget, idleFrames);
}

void Pipeline::Clear(const Color& color, bool depthToo) {
    // glClear obeys the depth mask, so the state is put in a known condition first instead of
    // staying as the last draw left it.
    SetState({});
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | (depthToo ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Pipeline::DrawSlot(const Renderer& renderer, int slot) {
    const Material& material = *renderer.MaterialAt(slot);
    const Mat4& objectToWorld = renderer.transform().LocalToWorld();
    Use(material, nullptr, objectToWorld, CullFor(material.state.cull, objectToWorld));
    BindVertices(renderer);
    const Mesh& mesh = *renderer.GetMesh();
    // Slots beyond the last submesh draw that one again: with two submeshes, slot 3 draws submesh
    // 1.
    const auto [first, count] = mesh.SubMeshRange(std::min(slot, mesh.SubMeshCount() - 1));
    Draw(static_cast<std::ptrdiff_t>(first), count);
}

void Pipeline::DrawBatch(const DrawList::Batch& batch) {
    if (!MaterialOf(batch.style).GetShader()) return;
    Use(MaterialOf(batch.style), batch.style.texture.get(), Mat4(1), Cull::None);
    listBuffers.Bind();
    Draw(batch.firstIndex, batch.indexCount);
}

void Pipeline::DrawPicture(const Texture& picture, const Material& material) {
    if (!material.GetShader()) return;
    // This replaces the stored view and depth setting, so drawing a scene afterwards needs a
    // BeginPass of its own.
    BeginPass({}, false);
    Use(material, &picture, Mat4(1), Cull::None);
    wholeViewport.Bind();
    Draw(0, 6);
}

void Pipeline::UseKernel(const ComputeKernel& kernel, const Properties& values) {
    Program& wanted = Program::OfKernel(*kernel.program);
    // The kernel's program takes the place of the drawing one, so the next Use has to bind its
    // program and send the view again.
    program = nullptr;
    glUseProgram(wanted.Id());
    wanted.SetValues(values);

    // Before the samplers, as making a texture disturbs the active unit.
    for (const auto& [name, unit] : wanted.Images()) {
        const std::shared_ptr<Texture> image = kernel.textures.GetTexture(name);
        if (!image || !HoldsHalfFloats(*image)) throw std::logic_error(name + " needs a half-float render texture");
        glBindImageTexture(unit, IdOf(*image), 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA16F);
    }
    for (const auto& [name, unit] : wanted.Buffers()) {
        const auto buffer = kernel.buffers.find(name);
        if (buffer == kernel.buffers.end() || !buffer->second) throw std::logic_error(name + " needs a buffer");
        glBindBufferBase(GL_SHADER_STORAGE_BUFFER, unit, BufferCopy::IdOf(*buffer->second));
    }
    BindSamplers(wanted, kernel.textures, nullptr);
}

GLuint Pipeline::FramebufferOf(const Texture& texture) const {
    return TextureCopy::Of(texture, !isSoftware).Framebuffer();
}

GLuint Pipeline::IdOf(const Texture& texture) const {
    return TextureCopy::Of(texture, !isSoftware).Id();
}

void Pipeline::Use(const Material& material, const Texture* mainTexture, const Mat4& objectToWorld, Cull cull) {
    // Without depth the stencil is ignored as well, whatever the material asks for.
    SetState({.blend = material.state.blend,
              .cull = cull,
              .depthTest = hasDepth && material.state.depthTest,
              .depthWrite = hasDepth && material.state.depthWrite,
              .stencil = hasDepth ? material.state.stencil : Stencil::Ignore});
    // The mark is not part of DrawState, so two materials with equal states can differ in it. It
    // is therefore set at each draw that uses the stencil, even when SetState changed nothing.
    if (state->stencil != Stencil::Ignore)
        SetStencil(state->stencil, static_cast<int>(material.GetFloat(kStencilMark)));

    Program& wanted = Program::Of(*material.GetShader());
    if (program != &wanted) {
        program = &wanted;
        glUseProgram(wanted.Id());
        wanted.SetView(view);
    }
    // These setters write to whichever program is in use, so they have to follow glUseProgram.
    wanted.SetObject(objectToWorld);
    wanted.SetValues(material);
    BindSamplers(wanted, material, mainTexture);
}

void Pipeline::BindSamplers(const Program& wanted, const Properties& textures, const Texture* mainTexture) const {
    // Units count up in the order of Samplers(), which is how FindUniforms numbered them: the
    // first name is unit 0, the second unit 1.
    GLenum unit = GL_TEXTURE0;
    for (const std::string& name : wanted.Samplers()) {
        const Texture* texture = mainTexture && name == kMainTexture ? mainTexture : textures.GetTexture(name).get();
        // The unit is chosen before IdOf runs, because making a copy binds it to the active unit.
        // That way it disturbs only the unit that is about to be set, not one already filled.
        glActiveTexture(unit++);
        glBindTexture(GL_TEXTURE_2D, IdOf(texture ? *texture : white));
    }
}

void Pipeline::SetState(const DrawState& wanted) {
    // `state` is empty until the first call, so that one compares unequal and sets everything.
    if (state == wanted) return;
    state = wanted;
    SetBlend(wanted.blend);
    Switch(GL_CULL_FACE, wanted.cull != Cull::None);
    glCullFace(wanted.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, wanted.depthTest);
    glDepthMask(wanted.depthWrite);
    Switch(GL_STENCIL_TEST, wanted.stencil != Stencil::Ignore);
}

void Pipeline::Draw(std::ptrdiff_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine::gl
