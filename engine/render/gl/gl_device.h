/*
 * Draws the frames of a world and carries out single requests between them, such as rendering a
 * camera into a texture, copying pictures, reading them back and running compute kernels.
 * DrawFrame first trims the device's copies to their budgets, then draws to the window or, without
 * one, to a texture in memory. All drawing shares one Pipeline and its state.
 */
#pragma once

#include "engine/render/gl/scene_buffer.h"

namespace engine {
class GraphicsContext;
}

namespace engine::gl {

/// Draws one world with OpenGL ES, a frame in each Phase::Draw.
class GlDevice final : public RenderDevice, private Tracked {
public:
    explicit GlDevice(GraphicsContext& context);

    Image CaptureScreen() override;
    DrawStatistics Statistics() const override { return lastFrame; }
    void SetSideBars(std::shared_ptr<const RenderTexture> picture) override { sideBars = std::move(picture); }
    void Render(const Camera& camera, RenderTexture& target) override;
    void Blit(const Texture& source, RenderTexture& target, const Material* material) override;
    void Clear(RenderTexture& target, const Color& color) override;
    // A texture of floats is first blitted into one of bytes, which is then read.
    Image Read(const RenderTexture& texture) override;
    std::vector<Vec4> ReadValues(const RenderTexture& texture) override;
    void Dispatch(const ComputeKernel& kernel, const Properties& values, std::array<int, 3> groups) override;
    std::vector<float> Read(const ComputeBuffer& buffer) override;

private:
    void DrawFrame();
    // Copies columns to the same x: a picture from 100 to 900 before a source 1000 wide takes 0 to
    // 100 and 900 to 1000.
    void DrawSideBars(const Destination& picture);
    // Cameras with a target go first, then the main camera unless the overlay covers the screen,
    // and the overlay last.
    void DrawScreen(const Destination& destination);
    void DrawOverlay(const Overlay& overlay, const Destination& destination);
    /// The buffer, made anew unless it suits a picture of `size`.
    SceneBuffer& BufferFor(std::optional<SceneBuffer>& buffer, IVec2 size);
    void DrawCamera(const Camera& camera, const Destination& destination, SceneBuffer& buffer,
                    std::span<const Rect> hidden = {});
    Destination AllOf(const Texture& texture) const;
    const RenderTexture& ScreenInMemory();

    GraphicsContext& context;
    Antialiasing frameAntialiasing;
    Pipeline pipeline;
    std::shared_ptr<Material> copy = Material::WithShader("Copy");
    SmoothingScratch smoothing;  ///< Before the buffers, which use it.
    std::optional<SceneBuffer> screenBuffer;
    std::optional<SceneBuffer> textureBuffer;
    std::optional<RenderTexture> screenInMemory;
    std::shared_ptr<const RenderTexture> sideBars;
    // Taken from the pipeline when DrawScreen ends.
    DrawStatistics lastFrame;
};

}  // namespace engine::gl
