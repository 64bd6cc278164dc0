#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/image.h"

namespace engine {

struct Sprite;

/// Knows which parts of large sprites are clear and which are of one colour. A software renderer pays for every pixel
/// that it blends, and about three times as much if it reads a texture for it. A service.
class SpritePatches {
public:
    struct Patch {
        Rect area{0, 0, 1, 1};  ///< In 0..1 of the sprite.
        std::optional<Pixel> flatColor;
    };

    /// They cover all that is not clear. A sprite that is never shown large is not worth reading, and is one patch.
    const std::vector<Patch>& Of(const Sprite& sprite, Vec2 shownSize);
    const std::vector<Patch>& Whole() const { return whole; }

private:
    const std::vector<Patch> whole{Patch()};
    std::unordered_map<const Sprite*, std::vector<Patch>> known;
};

}  // namespace engine
