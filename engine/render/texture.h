#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/geometry.h"
#include "engine/render/image.h"
#include "engine/render/resource.h"

namespace engine {

struct Sampling {
    bool repeats = false;
    bool hasMipmaps = false;
};

/// A picture that materials and the interface draw with. One loaded by name is decoded only when it is first drawn
/// or read, as catalogues refer to many.
class Texture : public Asset, public Counted<Texture> {
public:
    explicit Texture(Image pixels, Sampling sampling = {});
    /// Transparent black until Paste gives it alpha, which is all that it holds: one byte a pixel in memory and on the
    /// device, for a picture that only masks, as an atlas of letters does.
    static std::shared_ptr<Texture> Mask(IVec2 size, Sampling sampling = {});
    /// NAME.png, with the settings of NAME.meta.
    static std::shared_ptr<Texture> Import(const std::string& name);

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    const Sampling& GetSampling() const { return sampling; }

    /// A copy of what it shows now.
    virtual Image ReadPixels() const;
    void SetPixels(Image pixels);
    /// Replaces a part, as a glyph in an atlas. A mask takes only the part's alpha.
    void Paste(const Image& part, IVec2 corner);
    /// A mask's alpha, one byte a pixel from the bottom row up; empty for any other texture.
    const std::vector<std::uint8_t>& MaskValues() const { return mask; }

    /// The smallest rectangle, in texture coordinates, outside which every pixel is wholly transparent. All of it for
    /// a render texture, whose pixels are not read back, and for a large picture, which is not decoded again for it.
    Rect VisibleUv() const;

    /// A render texture's pixels live on the device alone.
    virtual bool IsRenderTarget() const { return false; }
    DeviceSlot& Slot() const { return slot; }

protected:
    Texture(IVec2 size, Sampling sampling) : size(size), sampling(sampling) {}

private:
    IVec2 size;
    Sampling sampling;
    std::string file;  ///< The resource to decode, for as long as `pixels` is empty.
    Image pixels;
    std::vector<std::uint8_t> mask;
    mutable std::optional<Rect> visibleUv;
    mutable DeviceSlot slot;
};

}  // namespace engine
