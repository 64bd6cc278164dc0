// The surfaces that texts and icons sit on.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

PictureOptions Sliced(int border) {
    return {.border = glm::ivec4(border)};
}

PictureOptions SlicedAcross(int border) {
    return {.border = {border, 0, border, 0}};
}

Image Panel() {
    const Shape body = Box({0, 10}, {140, 134}, 84);
    // Shrinking the body, rather than drawing a second box, keeps the rim an even 18 units wide
    // around the corners too.
    const Shape page = body.Grown(-18);
    Painter painter({352, 352});
    painter.Puff(body, {0xFFBAD7, 0xFFA3C8, 0xF07FB0, kPink.line}, {.bevel = 16, .gloss = 0.5f, .outline = 0});
    painter.Fill(page.Grown(2), 0xF48DB9).Fill(page, 0xF9DFE8).Fill(page & page.Moved(0, -7), 0xFFF8F4);
    return painter.Lip(12, 0xE26AA0).Border(9).Shadow(8, 18, 0.35f).Picture();
}

Image Ribbon(const Tone& tone) {
    const Shape tail = Polygon({{150, 26}, {258, 26}, {232, -18}, {258, -62}, {150, -62}}).Grown(8);
    const Shape band = Box({0, 16}, {196, 60}, 24);
    Painter painter({576, 192});
    // The tails go first because they start at 150 - 8 = 142, well behind the band that ends at
    // 196. The dark triangles then fill the folds, and the band covers the upper part of both.
    painter.Fill(tail.Mirrored(), {tone.mid, tone.dark});
    painter.Fill(Polygon({{146, -40}, {188, -40}, {146, -65}}).Grown(4).Mirrored(), tone.line);
    painter.Fill(band.Moved(0, -9), tone.dark).Fill(band, {tone.light, tone.mid});
    painter.Fill(Pill({0, 53}, {174, 12}), kPaper, 0.3f);
    return painter.Border(8).Shadow(5, 9).Picture();
}

Image Card(const Shape& body, Vec2 size) {
    return Painter(size).Fill(body, kPaper).Lip(6).Shadow(3, 11).Picture();
}

Image RimmedCard(Ink face, Ink rim, std::uint32_t lip) {
    const Shape body = Box({0, 6}, {88, 86}, 46);
    // The rim is a full body below a face that is 9 units smaller on all sides, so a gradient in
    // the rim runs across the whole card.
    return Painter({208, 208}).Fill(body, rim).Fill(body.Grown(-9), face).Lip(8, lip).Shadow(3, 10).Picture();
}

Image SpeechBubble() {
    const Shape tail = Polygon(Joined({Bezier({-56, -50}, {-56, -80}, {-64, -96}, {-78, -108}),
                                       Bezier({-78, -108}, {-44, -104}, {-18, -84}, {-8, -50})}));
    // The tail starts at -50, above the body's lower edge at 26 - 86 = -60. This overlap lets the
    // blend join them smoothly.
    return Card(Blend(Box({0, 26}, {126, 86}, 60), tail.Grown(4), 12), {288, 272});
}

Image Polaroid() {
    // Raising the window by 50 leaves 30 units of paper at the top and sides and 130 below.
    const Shape window = Box({0, 50}, {270, 270}, 14);
    Painter painter({656, 776});
    painter.Fill(Box({0, 0}, {300, 350}, 22), {kPaper, 0xFFF4F4}).Lip(6).Shadow(8, 20, 0.35f);
    painter.Fill(window.Grown(3), kPaperLip).Fill(window, {0xFFC9DE, 0xE3CCFA});
    return painter.Picture();
}

/// Goes over the hard edge of a tilted photo.
Image PhotoRim() {
    const Shape window = Box({0, 0}, {50, 50}, 14);
    return Painter({128, 128}).Fill(window.Grown(10) - window, kPaper).Picture();
}

Image Tape() {
    // A shape can be given as a function that is negative inside. The sum repeats over 40, so a
    // remainder of 20 gives -8, inside a stripe, and 0 gives 12, outside. Remainders from 12 to 28
    // are striped. The lines run diagonally, so a stripe measures 16 / 1.41, about 11 units,
    // straight across.
    const Shape stripes([](Vec2 p) { return std::abs(Repeat(p.x + p.y, 40) - 20) - 8; });
    Painter painter({240, 80});
    return painter.Fill(Box({0, 0}, {112, 32}, 6), 0x9FE2D0, 0.92f).Tint(stripes, kPaper, 0.45f).Picture();
}

Image BarTrack() {
    const Shape groove = Pill({0, 3}, {50, 24});
    Painter painter({136, 88});
    // The lighter copy sits 5 units lower and is clipped to the groove, so a darker strip remains
    // at the top and the track looks hollow.
    painter.Fill(groove, 0xDFC2DA).Fill(groove & groove.Moved(0, -5), 0xEEDDEA);
    return painter.Border(8).Lip(4).Shadow(1, 6).Picture();
}

Image BarFill(float width, const Tone& tone) {
    const Shape body = Pill({0, 0}, {width / 2 - 1, 23});
    Painter painter({width, 48});
    // Taking away a copy raised by 5 leaves a strip along the bottom edge, which shades the bar
    // from below.
    painter.Fill(body, {tone.light, tone.mid}).Tint(body.Grown(2) - body.Moved(0, 5), tone.dark, 0.35f);
    return painter.Fill(Pill({0, 11}, {width / 2 - 15, 5}), kPaper, 0.4f).Picture();
}

Image Dot(Ink face, Ink rim) {
    return Painter({128, 128}).Fill(Circle({0, 2}, 54), rim).Fill(Circle({0, 2}, 45), face).Shadow(3, 6).Picture();
}

const Recipe kPanels("panels", [](const Output& out) {
    // The border has to contain the rounded corners, or stretching would distort them. The lower
    // ones start 176 - 124 = 52 units from the edge and end at 52 + 84 = 136, just within 140.
    SavePicture(out, "panel", Panel(), Sliced(140));
    SavePicture(out, "card", Card(Box({0, 5}, {88, 86}, 46), {208, 208}), Sliced(76));
    SavePicture(out, "card_selected", RimmedCard(kPaper, kPink.mid, kPink.dark), Sliced(76));
    SavePicture(out, "tile", RimmedCard({0xFBF3FF, 0xEBDCFB}, kPaper, kPaperLip), Sliced(76));
    SavePicture(out, "tile_selected", RimmedCard({0xFFFBE0, 0xFFE9A0}, {0xFFD84A, kGold.mid}, kGold.dark), Sliced(76));
    SavePicture(out, "well", Painter({128, 128}).Fill(Box({}, {63, 63}, 40), 0xFBE6EE).Picture(), Sliced(44));
    SavePicture(out, "pill", Card(Pill({0, 4}, {66, 46}), {160, 128}), SlicedAcross(68));
    // The order is left, bottom, right, top. The left and bottom borders are larger because they
    // also hold the tail, which ends near x = -4, or 140 from the left edge, and must not stretch.
    SavePicture(out, "speech_bubble", SpeechBubble(), {.border = {152, 140, 84, 88}});
    SavePicture(out, "polaroid", Polaroid());
    SavePicture(out, "photo_rim", PhotoRim(), {.border = {40, 40, 40, 40}});
    SavePicture(out, "tape", Tape());
});

const Recipe kRibbons("ribbons", [](const Output& out) {
    // The cut lies 288 - 160 = 128 units from the middle, inside the start of the tails at 142, so
    // tails and folds keep their form while the band stretches.
    SavePicture(out, "ribbon_pink", Ribbon(kPink), SlicedAcross(160));
    SavePicture(out, "ribbon_lilac", Ribbon(kLilac), SlicedAcross(160));
    SavePicture(out, "ribbon_gold", Ribbon(kGold), SlicedAcross(160));
});

const Recipe kProgress("progress", [](const Output& out) {
    SavePicture(out, "bar_track", BarTrack(), SlicedAcross(48));
    const std::pair<std::string, Tone> colors[] = {{"pink", kPink}, {"mint", kMint}, {"gold", kGold}};
    for (const auto& [color, tone] : colors) {
        // The short bar is sliced: its round ends take 1 + 23 = 24 units and fit in the border of
        // 26. The long one is saved at full length without slicing.
        SavePicture(out, "bar_fill_" + color, BarFill(96, tone), SlicedAcross(26));
        SavePicture(out, "bar_long_" + color, BarFill(640, tone));
    }
    SavePicture(out, "dot_incomplete", Dot(0xF8F0F7, 0xE6D0E2));
    SavePicture(out, "dot_complete", Dot({kPaper, 0xFFDCEA}, {kPink.light, kPink.mid}));
    SavePicture(out, "dot_done", Dot({kPink.light, kPink.mid}, kPaper));
});

}  // namespace
}  // namespace art::flat
