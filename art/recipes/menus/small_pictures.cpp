// The parts of the luck game's box, the shop's clock, and the poster of the local campaign.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

constexpr int kIconPixels = 256;

// The box and its lid share a square, so that one lies on the other.
void GiftBox(Painter& painter) {
    // The box's top edge is at 22, while the lid's band reaches down to 4. The overlap of 18
    // leaves no gap when the two are laid together.
    const Shape box = Box({0, -30}, {66, 52}, 13);
    painter.Puff(box, kLilac, {.bevel = 14, .gloss = 0.3f});
    // The dark letter is both thicker and 3 units lower than the pale one, so its rim is heavier
    // underneath.
    painter.Fill(Text("?", 78).Grown(5).Moved(0, -66), kLilac.line)
        .Fill(Text("?", 78).Grown(1.5f).Moved(0, -63), kPaper);
    // Each heart is moved to the right first and then mirrored, which makes a pair.
    painter.Fill(Heart(8).Moved(44, -22).Mirrored() | Heart(8).Moved(42, -58).Mirrored(), kRose.light, 0.8f);
}

void GiftLid(Painter& painter) {
    // The loop's inner end is at the origin, so turning it leaves that end in place under the
    // knot. Only then is it moved up, and mirroring supplies the other loop.
    const Shape loop = Ellipse({30, 0}, {30, 18}).Turned(28).Moved(0, 46);
    painter.Puff(loop.Mirrored(), kGold, {.bevel = 12}).Fill(loop.Grown(-12).Mirrored(), kGold.dark, 0.8f, 1);
    painter.Puff(Box({0, 24}, {78, 20}, 11), kPink, {.bevel = 12});
    painter.Puff(Box({0, 24}, {15, 21}, 5), kGold, {.bevel = 8}).Puff(Circle({0, 51}, 13), kGold, {.bevel = 10});
}

void Clock(Painter& painter) {
    painter.Puff(Circle({}, 80), kBlue, {.bevel = 14}).Fill(Circle({}, 58), {kCream.dark, kPaper});
    // Both hands are one bent stroke through the middle: the longer points to twelve and the
    // shorter to about four.
    painter.Fill(Stroke({{0, 38}, {0, 0}, {26, -16}}, 8), kPlum);
}

void Poster(Painter& painter) {
    painter.Fill(Box({}, {110, 110}, 0), {kLilac.light, kRose.mid});
    // Ten rays, 36 degrees apart, widen outwards from a point close behind the lipstick's middle.
    // The lipstick is stamped afterwards and covers where they meet.
    painter.Fill(Taper({0, 10}, {0, 160}, 1, 22).Around(10).Moved(0, 22), kPaper, 0.3f);
    painter.Stamp(Sticker(Lipstick, 192), {0, 24}, 146, -14);
    painter.Glint({-62, 56}, 18).Glint({64, 12}, 14);
    const Shape words = Text("GLOW!", 48).Moved(0, -80);
    painter.Fill(words.Grown(6), kPink.line).Fill(words.Grown(0.8f), kPaper);
}

const Recipe kSmallPictures("small_pictures", [](const Output& out) {
    SavePicture(out, "gift_box", Sticker(GiftBox, kIconPixels));
    SavePicture(out, "gift_lid", Drawn(GiftLid, kIconPixels));
    SavePicture(out, "clock", Sticker(Clock, kIconPixels / 2));
    SavePicture(out, "campaign", Drawn(Poster, kIconPixels));
});

}  // namespace
}  // namespace art::flat
