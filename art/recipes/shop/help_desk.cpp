// The emblem of customer service: a smiling speech bubble in a headset.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

// Paints the emblem from back to front, as later shapes cover earlier ones: headband, bubble,
// face, microphone and ear cups. Mirrored gives the cheeks, eyes and cups their twins. The glints
// in the eyes are placed by hand, since both sit 2 to the left of their eye's centre. Sticker
// receives this function and makes the picture that the recipe saves.
void HelpDesk(Painter& painter) {
    painter.Puff(Stroke(Arc({0, 6}, 70, 0, 180), 7), kLilac, {.bevel = 7, .outline = 2});
    painter.Puff(Blend(Ellipse({0, 0}, {62, 56}), Taper({-22, -40}, {-44, -74}, 18, 4), 8), kGold, {.bevel = 24});
    painter.Tint(Ellipse({36, -12}, {11, 8}).Mirrored(), kCoral.mid, 0.8f, 4);
    painter.Fill(Ellipse({22, 8}, {6.5f, 9}).Mirrored() | Stroke(Arc({0, -4}, 17, 215, 325), 3.2f), kPlum);
    painter.Fill(Circle({-24, 12}, 2.4f) | Circle({20, 12}, 2.4f), kPaper);
    painter.Puff(Stroke(Bezier({70, -10}, {70, -40}, {54, -52}, {30, -52}), 3.5f), kLilac,
                 {.bevel = 4, .outline = 1.5f});
    painter.Puff(Pill({26, -52}, {13, 9}), kPink, {.bevel = 8, .outline = 2});
    painter.Puff(Box({70, 2}, {14, 25}, 13).Mirrored(), kPink, {.bevel = 12, .outline = 2});
}

const Recipe kHelpDesk("help_desk",
                       [](const Output& out) { SavePicture(out, "icons/help_desk", Sticker(HelpDesk, 512)); });

}  // namespace
}  // namespace art::flat
