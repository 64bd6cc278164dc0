/*
 * Makes sprites that cover a whole texture and converts their pixel rectangle to texture
 * coordinates.
 */
#include "engine/render/sprite.h"

#include "engine/assets/resources.h"
#include "engine/render/picture_settings.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture)
    : texture(std::move(texture)), rect(Rect::FromCorners({}, this->texture->Size())) {}

std::shared_ptr<Sprite> Sprite::Import(const std::string& name) {
    const std::shared_ptr<Texture> texture = resources::Find<Texture>(name);
    if (!texture) return nullptr;
    const PictureSettings settings = PictureSettings::Of(name);
    auto sprite = std::make_shared<Sprite>(texture);
    sprite->pivot = settings.pivot;
    sprite->border = settings.border;
    sprite->pixelsPerUnit = settings.pixelsPerUnit;
    return sprite;
}

Rect Sprite::UvRect() const {
    const Vec2 whole = texture->Size();
    // In a 256 by 128 texture, pixels (64, 0) to (128, 64) become (0.25, 0) to (0.5, 0.5).
    return Rect::FromCorners(rect.Min() / whole, rect.Max() / whole);
}

}  // namespace engine
