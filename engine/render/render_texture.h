#pragma once

#include "engine/render/texture.h"

namespace engine {

class Material;

/// A texture that cameras and Blit draw into. It starts transparent black, and stays so where nothing can be drawn.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IVec2 size) : Texture(size, {}) {}

    /// Waits for all drawing into it.
    Image ReadPixels() const override;
    void Clear(const Color& color = kClear);
    /// Frees its memory on the device, which makes it as new.
    void Release() { Slot() = {}; }

    bool IsRenderTarget() const override { return true; }
};

/// Stretches `source` over all of `target`, which must be another texture.
void Blit(const Texture& source, RenderTexture& target);
/// The same through a material, whose shader gets `source` as "_MainTex".
void Blit(const Texture& source, RenderTexture& target, const Material& material);

}  // namespace engine
