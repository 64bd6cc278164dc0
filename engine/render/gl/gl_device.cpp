#include "engine/render/gl/gl_device.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/buffer_copy.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/gl/vertex_arrays.h"
#include "engine/render/graphics_context.h"
#include "engine/scene/phase.h"
#include "engine/scene/time.h"

namespace engine::gl {
namespace {

constexpr Color kWithoutCamera = Color::Hex(0x3B2140);
/// Flat things may be turned out of the screen's plane by this many pixels.
constexpr float kOverlayDepth = 10000;
/// Pictures kept on the device after they have not been drawn for a while: about half of what one busy screen of the
/// game shows. What was drawn in the last two seconds always stays, so a screen never decodes its own pictures again;
/// over four levels, a smaller budget decodes about one more small picture a second, and frames take no longer.
constexpr std::size_t kPictureBudget = std::size_t{16} << 20;
constexpr int kIdleFrames = 2 * time::kFramesPerSecond;
/// The same for meshes read from files, which are read again when they come back: a scene that has been away for a
/// few seconds, most often a level's room while the menus show. At most a frame's read of one file when it returns.
constexpr std::size_t kMeshBudget = std::size_t{4} << 20;
constexpr int kMeshIdleFrames = 5 * time::kFramesPerSecond;
/// The same for programs, compiled again when they come back. On a software renderer each takes 0.6 to 3 MB with the
/// variants that it was compiled into; level 1 and the screens around it draw with 25, the first sixteen levels with
/// 34, and all would otherwise stay for good. One that returns costs a frame of up to a quarter of a second there, so
/// only one unused for 1,800 drawn frames (half a minute when none is skipped) goes, most often a station of an
/// earlier level. Over sixteen drawn levels, keeping 24 peaked 12 MB higher than keeping 16.
constexpr std::size_t kProgramBudget = 16;
constexpr int kProgramIdleFrames = 30 * time::kFramesPerSecond;

void SetScissor(const std::optional<Rect>& scissor, const Destination& destination) {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    const Vec2 scale = Vec2(destination.size) / Vec2(screen::Size());
    const IVec2 corner = glm::round(scissor->Min() * scale);
    const IVec2 size = glm::max(IVec2(glm::round(scissor->Max() * scale)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(destination.corner.x + corner.x, destination.corner.y + corner.y, size.x, size.y);
}

/// Switches the scissor off again however its scope is left.
struct ScissorScope {
    ~ScissorScope() { glDisable(GL_SCISSOR_TEST); }
};

}  // namespace

GlDevice::GlDevice(GraphicsContext& context)
    : context(context),
      frameAntialiasing(context.IsSoftware() ? Antialiasing::EdgeFilter : Antialiasing::Multisample),
      pipeline(context.IsSoftware()) {
    OnPhase(Phase::Draw).Subscribe(this, [this] { DrawFrame(); });
}

Image GlDevice::CaptureScreen() {
    DrawScreen(AllOf(ScreenInMemory()));
    Image image = Read(*screenInMemory);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) image.At(x, y).a = Pixel::From(kBlack).a;
    }
    return image;
}

void GlDevice::Render(const Camera& camera, RenderTexture& target) {
    // Photos are seldom taken, and large, so no buffer is kept for them. They are smoothed as the frames are: on a
    // software renderer, the samples of a 1024-pixel photo would take 32 MB and cost more than the smoothing.
    if (frameAntialiasing == Antialiasing::Multisample) {
        SceneBuffer buffer(pipeline, smoothing, glm::max(target.Size(), 1), frameAntialiasing);
        return DrawCamera(camera, AllOf(target), buffer);
    }
    {
        // Straight into the photo, without a second picture of its size.
        SceneBuffer buffer(pipeline, smoothing, target);
        DrawCamera(camera, AllOf(target), buffer);
    }
    smoothing = {};  // A photo's size is none that frames need; they take theirs again.
}

void GlDevice::Blit(const Texture& source, RenderTexture& target, const Material* material) {
    if (&source == &target) throw std::logic_error("a texture cannot be drawn into itself");
    AllOf(target).Bind();
    pipeline.DrawPicture(source, material ? *material : *copy);
}

void GlDevice::Clear(RenderTexture& target, const Color& color) {
    AllOf(target).Bind();
    pipeline.Clear(color, false);
}

Image GlDevice::Read(const RenderTexture& texture) {
    Image image(texture.Size());
    if (image.IsEmpty()) return image;
    if (HoldsFloats(texture)) {
        RenderTexture bytes(texture.Size());
        Blit(texture, bytes, nullptr);
        return Read(bytes);
    }
    AllOf(texture).Bind();
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, 0));
    return image;
}

std::vector<Vec4> GlDevice::ReadValues(const RenderTexture& texture) {
    if (!HoldsFloats(texture)) {
        RenderTexture floats(texture.Size(), RenderTexture::Format::HalfFloats);  // Holds every byte exactly.
        Blit(texture, floats, nullptr);
        return ReadValues(floats);
    }
    std::vector<Vec4> values(static_cast<std::size_t>(texture.Width()) * texture.Height());
    AllOf(texture).Bind();
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_FLOAT, values.data());
    return values;
}

void GlDevice::Dispatch(const ComputeKernel& kernel, const Properties& values, std::array<int, 3> groups) {
    pipeline.UseKernel(kernel, values);
    glDispatchCompute(groups[0], groups[1], groups[2]);
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

std::vector<float> GlDevice::Read(const ComputeBuffer& buffer) {
    return BufferCopy::Read(buffer);
}

void GlDevice::DrawFrame() {
    TextureCopy::FitInto(kPictureBudget, kIdleFrames);
    FitMeshesInto(kMeshBudget, kMeshIdleFrames);
    pipeline.FitPrograms(kProgramBudget, kProgramIdleFrames);
    if (!context.Window()) return DrawScreen(AllOf(ScreenInMemory()));

    const Rect area = context.PictureArea();
    const Destination picture{0, area.Min(), area.Size()};
    DrawScreen(picture);
    if (sideBars) DrawSideBars(picture);
}

void GlDevice::DrawSideBars(const Destination& picture) {
    const Destination source = AllOf(*sideBars);
    picture.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    const auto copyColumns = [height = source.size.y](int from, int to) {
        glBlitFramebuffer(from, 0, to, height, from, 0, to, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    copyColumns(0, picture.corner.x);
    copyColumns(picture.corner.x + picture.size.x, source.size.x);
}

void GlDevice::DrawScreen(const Destination& destination) {
    pipeline.statistics = {};
    for (const Ref<Camera>& camera : Camera::Running()) {
        if (!camera->target) continue;
        const Destination destination = AllOf(*camera->target);
        DrawCamera(*camera, destination, BufferFor(textureBuffer, destination.size));
    }

    Overlay overlay;
    OnDrawOverlay().Raise(overlay);
    const Ref<Camera> camera = overlay.CoversScreen() ? nullptr : Camera::Main();
    if (camera) {
        DrawCamera(*camera, destination, BufferFor(screenBuffer, destination.size), overlay.HiddenScene());
    } else {
        destination.Bind();
        pipeline.Clear(kWithoutCamera, false);
    }
    DrawOverlay(overlay, destination);
    lastFrame = pipeline.statistics;
}

void GlDevice::DrawOverlay(const Overlay& overlay, const Destination& destination) {
    const Vec2 size = screen::Size();
    pipeline.BeginPass({glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -kOverlayDepth, kOverlayDepth)}, false);
    pipeline.SetList(overlay);
    const ScissorScope scope;
    for (const DrawList::Batch& batch : overlay.Batches()) {
        SetScissor(batch.style.scissor, destination);
        pipeline.DrawBatch(batch);
    }
}

SceneBuffer& GlDevice::BufferFor(std::optional<SceneBuffer>& buffer, IVec2 size) {
    if (!buffer || !buffer->Suits(size, frameAntialiasing)) {
        buffer.emplace(pipeline, smoothing, size, frameAntialiasing);
    }
    return *buffer;
}

void GlDevice::DrawCamera(const Camera& camera, const Destination& destination, SceneBuffer& buffer,
                          std::span<const Rect> hidden) {
    buffer.Draw(camera, destination, hidden);
    if (camera.target && camera.background.a >= 1) {
        // Whatever alpha its shaders wrote, a photo has no holes.
        glColorMask(false, false, false, true);
        pipeline.Clear(kBlack, false);
        glColorMask(true, true, true, true);
    }
}

Destination GlDevice::AllOf(const Texture& texture) const {
    return {pipeline.FramebufferOf(texture), {}, glm::max(texture.Size(), 1)};
}

const RenderTexture& GlDevice::ScreenInMemory() {
    if (!screenInMemory || screenInMemory->Size() != screen::Size()) screenInMemory.emplace(screen::Size());
    return *screenInMemory;
}

}  // namespace engine::gl
