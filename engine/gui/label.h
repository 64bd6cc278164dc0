#pragma once

#include <string>

#include "engine/gui/graphic.h"
#include "engine/gui/layout/layout.h"
#include "engine/gui/text/text_layout.h"

namespace engine {

struct SpriteList;

/// Rich text: see ParseRichText for its tags. Unlike other graphics it lets the pointer through unless told not to.
class Label final : public Graphic, public SizedContent {
public:
    static void Describe(Schema<Label>& schema);
    Label() { SetCatchesPointer(false); }

    const std::string& Text() const { return text; }
    void SetText(std::string text) { this->text = std::move(text); }
    float FontSize() const { return size; }
    void SetFontSize(float size) { this->size = size; }

    /// As it is shown in its present rectangle.
    const TextLayout& Layout() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void BuildMesh(GraphicMesh& mesh) const override;

private:
    /// A layout, kept for as long as nothing it depends on changes.
    struct Cached {
        TextLayoutDef def;
        TextLayout layout;
    };

    /// One coat of all the letters.
    struct Coat {
        Color color;
        float growth = 0;  ///< In ems, as is the offset.
        Vec2 offset;
        bool heedsTags = false;
    };

    const TextLayout& LayOutIn(Vec2 room, bool mayShrink, Cached& cached) const;
    void AddLetters(GraphicMesh& mesh, const TextLayout& layout, Vec2 origin, const Coat& coat) const;
    void AddSprites(GraphicMesh& mesh, const TextLayout& layout, Vec2 origin) const;

    std::string text;
    float size = 48;    ///< Of an em, in canvas units.
    float minSize = 0;  ///< If above 0, it shrinks as far as this to fit its rectangle.
    float lineHeight = 1.2f;
    bool wraps = true;
    Anchors alignment;
    std::shared_ptr<SpriteList> sprites;

    // In ems, so that a style suits every size.
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;
    Color shadowColor = kClear;

    mutable Cached shown;
    mutable Cached unbounded;
    mutable Cached wrapped;
};

}  // namespace engine
