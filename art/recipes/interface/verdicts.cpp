// The pictures beside the fill bar's verdicts.

#include "art/baker/recipe.h"
#include "art/recipes/interface/glyphs.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

constexpr int kPixels = 192;

void KeepGoing(Painter& painter) {
    const Shape chevron = ChevronSign().Scaled(0.62f);
    painter.Puff(Circle({}, 80), kBlue, {.bevel = 24}).Fill(chevron.Moved(-22, 0) | chevron.Moved(24, 0), kPaper);
}

void TooEarly(Painter& painter) {
    // The two ears go first so that the gold disc overlaps them.
    painter.Puff(Circle({48, 60}, 25).Mirrored(), kCoral, {.bevel = 14});
    painter.Puff(Circle({0, -8}, 74), kGold, {.bevel = 20}).Fill(Circle({0, -8}, 54), kPaper);
    // The bend of the hands is at (0, -8), the centre of both discs, so the three must move
    // together.
    painter.Fill(Stroke({{0, 28}, {0, -8}, {26, -22}}, 7), kPlum);
}

void TooMuch(Painter& painter) {
    // The disc is cut flat at 4. The pink ellipse painted later spans -12 to 48 and hides that
    // edge.
    painter.Puff(Circle({0, 0}, 78) & Below(4), kBlue, {.bevel = 22});
    const Shape runs =
        Taper({-62, 6}, {-66, -42}, 12, 15) | Taper({-6, 6}, {-6, -24}, 11, 14) | Taper({56, 6}, {62, -60}, 12, 16);
    // The runs start at 6, within the ellipse, so the blend draws them out of it as one mass.
    painter.Puff(Blend(Ellipse({0, 18}, {80, 30}), runs, 22), kPink, {.bevel = 16});
    painter.Puff(Drop(19).Turned(200).Moved(-36, 72) | Drop(16).Turned(155).Moved(32, 74), kPink, {.bevel = 10});
}

const Recipe kVerdicts("verdicts", [](const Output& out) {
    SavePicture(out, "icon_keep_going", Sticker(KeepGoing, kPixels));
    SavePicture(out, "icon_too_early", Sticker(TooEarly, kPixels));
    SavePicture(out, "icon_too_much", Sticker(TooMuch, kPixels));
});

}  // namespace
}  // namespace art::flat
