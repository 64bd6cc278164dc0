#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, as the interface shows it.
struct Sprite : Asset {
    /// All of the texture.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// The picture of that name, with the settings of its NAME.meta.
    static std::shared_ptr<Sprite> Import(const std::string& name);

    /// In the canvas's units.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    Rect UvRect() const;
    Image ReadPixels() const { return texture->ReadPixels().Crop(rect.Min(), rect.Size()); }

    std::shared_ptr<Texture> texture;
    Rect rect;         ///< Pixels.
    Vec2 pivot{0.5f};  ///< As a share of `rect`.
    Vec4 border;       ///< Left, bottom, right and top pixels that slicing does not stretch.
    float pixelsPerUnit = 1;
};

}  // namespace engine
