/*
 * Lays out rich text and turns it into quads, first the shadow, then the outline, the letters and
 * the inline sprites. Separate layouts are cached for the shown rectangle, for endless room and
 * for the present width, so that measuring does not discard the layout being drawn. Each is redone
 * only when its inputs differ.
 */
#include "engine/gui/label.h"

#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/gui/anchors_codec.h"
#include "engine/gui/sprite_list.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float kInlineSpriteSize = 1.3f;  ///< In ems.

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    schema.Field("text", &Label::text);
    schema.Field("size", &Label::size);
    schema.Field("minSize", &Label::minSize);
    schema.Field("lineHeight", &Label::lineHeight);
    schema.Field("wraps", &Label::wraps);
    schema.Field("alignment", &Label::alignment);
    schema.Field("sprites", &Label::sprites);
    schema.Field("outline", &Label::outline);
    schema.Field("outlineColor", &Label::outlineColor);
    schema.Field("shadow", &Label::shadow);
    schema.Field("shadowColor", &Label::shadowColor);
}

const TextLayout& Label::Layout() const {
    return LayOutIn(rectTransform().Size(), true, shown);
}

float Label::PreferredWidth() const {
    // Measured without shrinking, so a fitter sees the size that the text wants at its full font
    // size.
    return LayOutIn(Vec2(kEndlessRoom), false, unbounded).blockSize.x;
}

float Label::PreferredHeight() const {
    return LayOutIn({rectTransform().Width(), kEndlessRoom}, false, wrapped).blockSize.y;
}

// The result refers into `cached` and is overwritten when a later call with the same cache finds
// other inputs.
const TextLayout& Label::LayOutIn(Vec2 room, bool mayShrink, Cached& cached) const {
    TextLayoutDef def{text, size, mayShrink ? minSize : 0, lineHeight, wraps, room, alignment.Center().x};
    // Comparing all the inputs finds any change of a field or of the rectangle, so no setter has
    // to mark the layout as stale.
    if (def != cached.def) cached = {def, LayOutText(def)};
    return cached.layout;
}

// Coat by coat, so that no letter's outline lies over its neighbour.
void Label::BuildMesh(GraphicMesh& mesh) const {
    const TextLayout& layout = Layout();
    const Vec2 origin = Align(layout.blockSize, rectTransform().LocalRect(), alignment.Center()).Min();
    // Lets shadow and outline fade with the label: at a label alpha of 0.5, a shadow alpha of 0.8
    // becomes 0.4.
    const Color fade = kWhite.WithAlpha(GetColor().a);
    // The shadow grows by the outline's width, to match the outlined letters.
    if (shadowColor.a > 0) AddLetters(mesh, layout, origin, {shadowColor * fade, outline, shadow});
    if (outline > 0) AddLetters(mesh, layout, origin, {outlineColor * fade, outline});
    AddLetters(mesh, layout, origin, {.color = GetColor(), .heedsTags = true});
    if (sprites) AddSprites(mesh, layout, origin);
}

void Label::AddLetters(GraphicMesh& mesh, const TextLayout& layout, Vec2 origin, const Coat& coat) const {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const float growth = std::min(coat.growth, GlyphAtlas::kLargestGrowth);
    for (const auto& [symbol, pen, em] : layout.symbols) {
        // Also keeps the division by em below from meeting zero.
        if (symbol.sprite || em <= 0) continue;
        const GlyphAtlas::Glyph glyph = atlas.Find(symbol.letter);
        // Lowering the edge value below 0.5 thickens the letter. If kSlope were 2, a growth of 0.1
        // em would move the edge to 0.3. Dividing the slope by em turns it from a change per em
        // into one per unit.
        mesh.SetPaint({atlas.GetTexture(), 0.5f - growth * GlyphAtlas::kSlope, GlyphAtlas::kSlope / em});

        const Vec2 corner = origin + pen + (glyph.box.Min() + coat.offset) * em;
        const bool isTagged = coat.heedsTags && symbol.color;
        // A tag's colour replaces the coat's, but is still multiplied by its alpha.
        mesh.AddRect(Rect::FromCorners(corner, corner + glyph.box.Size() * em), glyph.uv,
                     isTagged ? *symbol.color * kWhite.WithAlpha(coat.color.a) : coat.color);
    }
}

void Label::AddSprites(GraphicMesh& mesh, const TextLayout& layout, Vec2 origin) const {
    for (const auto& [symbol, pen, em] : layout.symbols) {
        // An index past the list draws nothing. The cast would turn a negative one into a huge
        // one, so one test covers both ends.
        if (!symbol.sprite || static_cast<std::size_t>(*symbol.sprite) >= sprites->sprites.size()) continue;
        const Sprite& sprite = *sprites->sprites[*symbol.sprite];
        const Vec2 center = origin + pen + Vec2(kInlineSpriteAdvance / 2, kTextMiddle) * em;
        // The longer side becomes 1.3 em and the shape is kept: at an em of 40, a sprite of 64 by
        // 32 is drawn 52 by 26.
        const Vec2 half = sprite.Size() * (kInlineSpriteSize * em / 2 / std::max(sprite.Size().x, sprite.Size().y));
        mesh.SetTexture(sprite.texture);
        mesh.AddRect(Rect::FromCorners(center - half, center + half), sprite.UvRect(), kWhite.WithAlpha(GetColor().a));
    }
}

}  // namespace engine
