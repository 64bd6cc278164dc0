// The hand that shows a gesture, and its arrows.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

/// Both poses have the fingertip on the same spot, so that one can replace the other.
Image Hand(bool pressed) {
    const Vec2 fingertip(-64, 128);
    const float reach = pressed ? 78 : 100;  // From the fingertip down to the knuckles.
    // Parts are laid out with the fingertip at the origin. Turning before moving swings the hand
    // about that point, so a different angle does not shift the tip.
    const auto place = [&](const Shape& part) { return part.Turned(pressed ? 27 : 22).Moved(fingertip); };
    // Palm parts are laid out from the knuckles instead. A reach of 78 rather than 100 brings them
    // 22 units closer to the tip, and the finger shortens to match.
    const auto onPalm = [&](const Shape& part) { return place(part.Moved(0, -reach)); };

    const Shape finger = place(Taper({0, -10}, {2, -reach - 30}, pressed ? 23 : 21, 24));
    const Shape curled =
        Taper({42, 4}, {40, -30}, 21, 22) | Taper({78, -8}, {72, -40}, 19, 20) | Taper({108, -26}, {98, -56}, 17, 19);
    const Shape palm = Blend(Ellipse({46, -68}, {66, 60}), Box({48, -124}, {40, 26}, 14), 20);
    const Shape thumb = Taper({-50, -40}, {2, -92}, 18, 27);
    const Shape creases = Taper({23, 6}, {24, -22}, 2.6f, 1.4f) | Taper({62, 0}, {59, -28}, 2.6f, 1.4f) |
                          Taper({95, -16}, {89, -40}, 2.6f, 1.4f) | Taper({-21, -44}, {-14, -62}, 2.6f, 1.4f);

    Painter painter({384, 384});
    // Finger, palm, curled fingers and thumb become one shape, so they share a single bevel and
    // outline. The blending also hides where the fingers part, which is why the creases are
    // painted on next.
    painter.Puff(Blend(finger, onPalm(Blend(Blend(palm, curled, 8), thumb, 10)), 6), kSkin,
                 {.bevel = 26, .gloss = 0.3f, .outline = 5});
    painter.Fill(onPalm(creases), kSkin.line, 0.9f);
    painter.Puff(place(Box({0, -13}, {12.5f, 17}, 11)), kPink, {.bevel = 11, .outline = 0});
    painter.Puff(onPalm(Box({48, -146}, {54, 19}, 15)), kLilac, {.bevel = 14, .outline = 5});
    painter.Fill(onPalm(Heart(11).Moved(48, -146)), kPaper);
    return painter.Border(8).Shadow(pressed ? 3 : 9, 9, 0.3f).Picture();
}

Shape ArrowHead() {
    return Polygon({{0, 34}, {42, 0}, {0, -34}}).Grown(8);
}

Image Arrow(const Shape& shape, Vec2 size) {
    return Painter(size).Fill(shape, {kPaper, 0xFFE6F0}).Border(7, kPink.mid).Shadow(5, 8).Picture();
}

Shape CircularArrows() {
    constexpr float kRadius = 190;
    // The head starts at the top of the circle, at 90 degrees, and the turn takes it to 90 - 62 =
    // 28, over the arc's start at 24. It has to be moved before it is turned, or it would stay
    // above the centre.
    const Shape half = Stroke(Arc({}, kRadius, 24, 160, 40), 15) | ArrowHead().Moved(0, kRadius).Turned(-62);
    return half | half.Turned(180);
}

Image TapRing() {
    Painter painter({256, 256});
    painter.Fill(Circle({}, 104), kPaper, 0.25f).Fill(Circle({}, 104).Edge(12), kPink.light, 0.7f, 8);
    // This ring is 4 units narrower on both sides than the pink one below, which therefore shows
    // as a soft rim inside and outside.
    return painter.Fill(Circle({}, 104).Edge(8), kPaper).Picture();
}

const Recipe kHints("hints", [](const Output& out) {
    SavePicture(out, "hand", Hand(false));
    SavePicture(out, "hand_pressed", Hand(true));
    SavePicture(out, "hint_ring", TapRing());
    SavePicture(out, "hint_arrow", Arrow(Pill({-24, 0}, {76, 16}) | ArrowHead().Moved(50, 0), {256, 128}));
    // The stretched part begins 256 - 112 = 144 units from the middle, while the heads begin at
    // 180 - 8 = 172. Only the shaft stretches, and the heads keep their form.
    SavePicture(out, "hint_arrow_both", Arrow(Pill({}, {190, 16}) | ArrowHead().Moved(180, 0).Mirrored(), {512, 128}),
                {.border = {112, 0, 112, 0}});
    SavePicture(out, "hint_arrow_circle", Arrow(CircularArrows(), {512, 512}));
});

}  // namespace
}  // namespace art::flat
