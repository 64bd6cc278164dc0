#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/geometry.h"

namespace engine {

class Texture;

/// Letters as distance fields in one texture. Each is made once, when first drawn, and serves every size, outline
/// and shadow. A service.
class GlyphAtlas {
public:
    static constexpr int kPixelsPerEm = 56;
    static constexpr int kReach = 11;  ///< How many pixels the field goes on outside a letter.
    /// By how much the field changes over one em.
    static constexpr float kSlope = kPixelsPerEm / (2.0f * kReach);
    /// The thickest outline, in ems, that leaves room for the soft edge of small text.
    static constexpr float kLargestGrowth = 0.15f;

    struct Glyph {
        Rect box;  ///< In ems from the pen.
        Rect uv;
    };

    GlyphAtlas() { StartOver(); }

    /// When the texture is full it is left to whoever still draws with it, and an empty one begins.
    Glyph Find(char32_t letter);
    /// The one that holds the glyph found last.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    void StartOver();
    IVec2 Reserve(IVec2 size);

    std::shared_ptr<Texture> texture;
    std::unordered_map<char32_t, Glyph> glyphs;
    IVec2 next;  ///< Glyphs stand side by side on shelves.
    int shelfHeight = 0;
};

}  // namespace engine
