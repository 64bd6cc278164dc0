/*
 * Paints the app's icon on a canvas of 256 by 256, from back to front: a rounded plate, a pale
 * glow, a lipstick, a mixing bowl and two sparkles, each laid over what came before.
 */
#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

const Recipe kAppIcon("app_icon", [](const Output& out) {
    const Shape plate = Box({}, {124, 124}, 56);
    Painter painter({256, 256});
    painter.Puff(plate, {0xD6B0FF, 0xFF6FAE, kPink.dark, kPink.line}, {.bevel = 14, .gloss = 0.4f, .outline = 0});
    painter.Tint(Circle({0, 10}, 76), kPaper, 0.55f, 60);
    painter.Stamp(Sticker(Lipstick, 256), {-46, 40}, 150, 34);
    painter.Stamp(Sticker(MixingBowl, 256), {4, -18}, 214);
    painter.Fill(Sparkle(17).Moved(34, 88) | Sparkle(10).Moved(-96, -76), kPaper);
    SavePicture(out, "app_icon", painter.Picture());
});

}  // namespace
}  // namespace art::flat
