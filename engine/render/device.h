#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class ComputeBuffer;
class Material;
class Properties;
class RenderTexture;
class Texture;
struct ComputeKernel;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// What does the drawing. A world has this service once GraphicsContext::Attach has given it one; without it
/// everything but the pictures themselves still works.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The screen as it would be drawn now, interface included. Works in frames that are not drawn, too.
    virtual Image CaptureScreen() = 0;
    /// Of the last frame that was drawn or captured.
    virtual DrawStatistics Statistics() const = 0;
    /// A picture of the window's size, which shows wherever the game's does not reach.
    virtual void SetSideBars(std::shared_ptr<const RenderTexture> picture) = 0;

    // Behind Camera and RenderTexture.
    virtual void Render(const Camera& camera, RenderTexture& target) = 0;
    virtual void Blit(const Texture& source, RenderTexture& target, const Material* material) = 0;
    virtual void Clear(RenderTexture& target, const Color& color) = 0;
    virtual Image Read(const RenderTexture& texture) = 0;
    virtual std::vector<Vec4> ReadValues(const RenderTexture& texture) = 0;

    // Behind ComputeShader and ComputeBuffer.
    virtual void Dispatch(const ComputeKernel& kernel, const Properties& values, std::array<int, 3> groups) = 0;
    virtual std::vector<float> Read(const ComputeBuffer& buffer) = 0;
};

}  // namespace engine
