#pragma once

#include "engine/gui/graphic.h"

namespace engine {

/// Shows any texture, such as a photo or what a camera draws; nothing without one.
class RawPicture final : public Graphic {
public:
    static void Describe(Schema<RawPicture>& schema);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { this->texture = std::move(texture); }
    /// The part of the texture that it shows; a repeating texture is tiled by going beyond 0..1.
    Rect UvRect() const { return {uvOffset.x, uvOffset.y, uvScale.x, uvScale.y}; }
    void SetUvRect(const Rect& uv);

    void BuildMesh(GraphicMesh& mesh) const override;

private:
    std::shared_ptr<Texture> texture;
    Vec2 uvOffset;
    Vec2 uvScale{1};
};

}  // namespace engine
