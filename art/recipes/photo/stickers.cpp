// What flies about in a photo, and the icons that offer it.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

// A motif reaches about 100 units from the middle.
constexpr Vec2 kMotifSize{256};
// At this scale a motif's reach of 100 units comes to 62.5 pixels.
constexpr float kMotifPixelsPerUnit = 0.625f;
constexpr Vec2 kIconSize{188, 180};

void DrawHeart(Painter& painter) {
    painter.Puff(Heart(100), kPink, {50, 1, 0}).Border(9);
}

void DrawStar(Painter& painter) {
    painter.Puff(Star(104), kGold, {32, 1, 0}).Border(9);
}

void DrawBlossom(Painter& painter) {
    // The petal spans 10 to 106 from the middle, and the small circle bites a notch into its outer
    // end. Around then repeats it five times.
    const Shape petal = Ellipse({0, 58}, {38, 48}) - Circle({0, 112}, 14);
    // Later calls paint over earlier ones: the blush and the streaks lie on the petals, and the
    // golden centre hides where they meet.
    painter.Puff(petal.Around(5), kCream, {24, 0.4f, 0})
        .Tint(Circle({}, 50), kPink.light, 0.9f, 34)
        .Fill(Stroke({{0, 20}, {0, 46}}, 3).Around(10), kPink.mid)
        .Puff(Circle({}, 21), kGold, {16, 0.8f, 0})
        .Border(4, kPink.light);
}

void DrawButterfly(Painter& painter) {
    // Each wing is drawn upright with its root near the origin, then turned, then nudged aside.
    // Moving it first would swing the root away from the body.
    const Shape upper = Ellipse({0, 58}, {38, 56}).Turned(-52).Moved(4, 2);
    const Shape lower = Ellipse({0, 48}, {30, 42}).Turned(-138).Moved(2, -4);
    // The lower wings come first so that the upper ones overlap them, and the body comes after
    // both to cover the roots.
    painter.Puff(lower.Mirrored(), kLilac, {22, 0.6f, 0})
        .Puff(upper.Mirrored(), kBlue, {26, 0.8f, 0})
        .Fill((Circle({68, 52}, 13) | Circle({42, 36}, 7) | Circle({42, -50}, 9)).Mirrored(), kPaper, 0.9f)
        .Fill(Stroke({{2, 40}, {10, 66}, {22, 80}}, 3.5f).Mirrored(), kLilac.line)
        .Fill(Taper({0, 32}, {0, -46}, 12, 6), {kLilac.dark, kLilac.line})
        .Border(7);
}

void DrawSnowflake(Painter& painter) {
    // Twigs are drawn on one side of a single upright arm; Mirrored adds the other side and
    // Around(6) the remaining arms.
    const Shape twigs = Stroke({{0, 56}, {24, 78}}, 7) | Stroke({{0, 30}, {14, 42}}, 6);
    const Shape arm = Stroke({{0, 0}, {0, 98}}, 8.5f) | twigs.Mirrored();
    painter.Fill(arm.Around(6) | Circle({}, 20), kPaper).Border(6, {kBlue.light, kBlue.mid});
}

void DrawBubble(Painter& painter) {
    const Shape ball = Circle({}, 104);
    // The fill is faint, at 0.22, so what lies behind shows through. Unlike the other motifs this
    // one has no Border: its outline is the thin bright edge of the ball.
    painter.Fill(ball, {kBlue.light, kLilac.light}, 0.22f)
        .Fill(Circle({}, 92).Edge(7), {kBlue.mid, kLilac.mid}, 0.65f, 11)
        .Fill(ball.Edge(3.5f), kPaper, 0.95f)
        .Fill(Ellipse({0, 68}, {28, 13}).Turned(38), kPaper, 0.95f, 2)
        .Fill(Circle({-72, 14}, 7), kPaper, 0.9f)
        .Fill(Ellipse({0, -78}, {32, 7}).Turned(38), kPaper, 0.6f, 4);
}

Shape IconCard() {
    // Four units stay free on every side, so the card is 180 by 172 within a picture of 188 by
    // 180.
    return Box({}, kIconSize / 2.0f - 4.0f, 30);
}

Image Icon(const Image& motif, Ink sky) {
    Painter painter(kIconSize);
    // The largest copy goes first, so the smaller ones lie on top where they meet.
    painter.Fill(IconCard(), sky)
        .Stamp(motif, {-10, 12}, 124, 12)
        .Stamp(motif, {54, -22}, 60, -18)
        .Stamp(motif, {-62, 60}, 42, 24);
    return painter.Picture();
}

/// A little portrait in greys, which the filter's colour tints: the photo as that filter would leave it.
Image Swatch() {
    const Shape card = IconCard();
    // The ellipse reaches down to -142, far past the card's lower edge at -86, so it is cut to the
    // card.
    const Shape shoulders = Ellipse({0, -92}, {70, 50}) & card;
    const Shape head = Circle({0, 8}, 36) | Circle({0, 52}, 17);
    Painter painter(kIconSize);
    painter.Fill(card, {0xFFFFFF, 0xDCDCDC})
        .Fill(Circle({0, 8}, 62), 0xFFFFFF, 0.7f, 26)
        .Fill(shoulders | head, {0x9C9C9C, 0x7A7A7A})
        .Fill(Star(15).Moved(56, 50), 0xFFFFFF, 0.95f)
        .Fill(Star(9).Moved(-58, 30), 0xFFFFFF, 0.85f)
        .Fill(card.Grown(-1).Edge(4.5f), kPaper);
    return painter.Picture();
}

const Recipe kStickers("stickers", [](const Output& out) {
    const auto save = [&out](const std::string& name, void (*draw)(Painter&), Ink sky) {
        // Every motif gets a fresh painter and is drawn once; the finished picture is saved as it
        // is and then stamped into its icon. The sky colours go to the icon alone.
        Painter painter(kMotifSize, kMotifPixelsPerUnit);
        draw(painter);
        SavePicture(out, name, painter.Picture());
        SavePicture(out, "icon_" + name, Icon(painter.Picture(), sky));
    };
    save("heart", DrawHeart, {kRose.light, kRose.mid});
    save("star", DrawStar, {kLilac.mid, kLilac.line});
    save("blossom", DrawBlossom, {kMint.light, kMint.mid});
    save("butterfly", DrawButterfly, {kGold.light, kCoral.light});
    save("snowflake", DrawSnowflake, {kBlue.mid, kBlue.line});
    save("bubble", DrawBubble, {0x5ADBE0, 0x2AA6C8});
    SavePicture(out, "swatch", Swatch());
});

}  // namespace
}  // namespace art::flat
