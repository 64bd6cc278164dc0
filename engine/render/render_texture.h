#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {

class Material;

/// A texture that cameras and Blit draw into. It starts transparent black, and stays so where nothing can be drawn.
class RenderTexture final : public Texture {
public:
    enum class Format {
        Bytes,
        HalfFloats,  ///< Holds any number, and compute kernels can write to it.
        Floats       ///< Holds any number at full precision; kernels cannot write to it.
    };

    explicit RenderTexture(IVec2 size, Format format = Format::Bytes) : Texture(size, {}), format(format) {}

    Format GetFormat() const { return format; }

    /// Waits for all drawing into it.
    Image ReadPixels() const override;
    /// Row by row from the bottom, and not limited to 0..1.
    std::vector<Vec4> ReadValues() const;
    void Clear(const Color& color = kClear);
    /// Frees its memory on the device, which makes it as new.
    void Release() { Slot() = {}; }

    bool IsRenderTarget() const override { return true; }

private:
    Format format;
};

/// Stretches `source` over all of `target`, which must be another texture.
void Blit(const Texture& source, RenderTexture& target);
/// The same through a material, whose shader gets `source` as "_MainTex".
void Blit(const Texture& source, RenderTexture& target, const Material& material);

}  // namespace engine
