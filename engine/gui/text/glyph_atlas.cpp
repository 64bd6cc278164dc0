/*
 * Packs letters into one texture on demand. `Find` answers from its cache, or has the letter
 * rendered at twice the atlas resolution, reduced to a distance field, given a place and pasted. A
 * full texture is replaced and the cache emptied, so the texture must be asked for after each
 * `Find`.
 */
#include "engine/gui/text/glyph_atlas.h"

#include "engine/base/service.h"
#include "engine/gui/text/distance_field.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

const IVec2 kAtlasSize{2048, 1024};

Image ToImage(const Font::Bitmap& field) {
    Image image(field.size);
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x) image.At(x, y).a = field.values[y * field.size.x + x];
    }
    return image;
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t letter) {
    if (const auto known = glyphs.find(letter); known != glyphs.end()) return known->second;

    const Font::Bitmap field = MakeDistanceField(Service<Font>().Render(letter, 2 * kPixelsPerEm), kReach);
    // Must come before `Paste`, as a full atlas makes `Reserve` put a new texture in place.
    const IVec2 corner = Reserve(field.size);
    texture->Paste(ToImage(field), corner);

    const auto scaled = [&field](Vec2 min, Vec2 unit) {
        return Rect::FromCorners(min / unit, (min + Vec2(field.size)) / unit);
    };
    return glyphs[letter] = {scaled(field.origin, Vec2(kPixelsPerEm)), scaled(corner, kAtlasSize)};
}

void GlyphAtlas::StartOver() {
    texture = Texture::Mask(kAtlasSize);
    glyphs.clear();
    next = {};
    shelfHeight = 0;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    // A shelf without enough width left closes, and the next begins past its tallest glyph.
    if (next.x + size.x > kAtlasSize.x) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (next.y + size.y > kAtlasSize.y) StartOver();
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, next + IVec2(size.x, 0));
}

}  // namespace engine
