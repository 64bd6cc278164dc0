// Full-colour icons of rewards, places and actions.

#include "art/baker/recipe.h"
#include "art/recipes/interface/glyphs.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

void Followers(Painter& painter) {
    painter.Puff(BustSign().Scaled(0.8f).Moved(32, 12), kBlue, {.bevel = 24});
    // The nearer figure is larger and painted second, so it overlaps the one behind.
    painter.Puff(BustSign().Scaled(0.95f).Moved(-22, -6), kLilac, {.bevel = 28});
}

void Video(Painter& painter) {
    painter.Puff(Box({}, {80, 60}, 26), kLilac, {.bevel = 20});
    // A dark copy 5 units lower goes under the white sign and shows as a thin shade along its
    // lower edges. The check icon does the same with 6 units.
    painter.Fill(PlaySign().Scaled(0.55f).Moved(0, -5), kLilac.line, 0.7f).Fill(PlaySign().Scaled(0.55f), kPaper);
}

void Check(Painter& painter) {
    painter.Puff(Circle({}, 80), kMint, {.bevel = 24});
    painter.Fill(CheckSign().Scaled(0.66f).Moved(0, -6), kMint.line, 0.7f).Fill(CheckSign().Scaled(0.66f), kPaper);
}

void Notice(Painter& painter) {
    painter.Puff(Circle({}, 80), kRed, {.bevel = 24});
    painter.Fill(Taper({0, 38}, {0, -6}, 15, 10) | Circle({0, -42}, 13), kPaper);
}

void Lock(Painter& painter) {
    painter.Puff(ShackleSign(), kSilver, {.bevel = 10});
    // The body is painted over the shackle, because its top at 20 has to cover the open ends at 0.
    painter.Puff(Box({0, -28}, {62, 48}, 20), kGold).Fill(KeyholeSign(), kGold.line);
}

void Crown(Painter& painter) {
    // The band spans -65 to -43 and so covers the crown's lower edge at -48 - 8 = -56.
    painter.Puff(CrownSign(), kGold, {.bevel = 14}).Puff(Pill({0, -54}, {62, 11}), kGold, {.bevel = 10});
    painter.Puff(Heart(19).Moved(0, -14), kPink, {.bevel = 12, .outline = 2});
    painter.Puff(Circle({38, -23}, 8).Mirrored(), kBlue, {.bevel = 8, .outline = 2});
}

void Gift(Painter& painter) {
    painter.Puff(Box({0, -32}, {60, 46}, 13), kPink).Puff(Box({0, -32}, {13, 46}, 2), kGold, {.bevel = 6});
    painter.Puff(BowSign(), kGold, {.bevel = 7});
    // The lid comes after the bow. Its top at 38 hides the lowest part of the loops, near 32.5, so
    // the bow seems to rise from behind it. The lid's piece of ribbon is slightly taller than the
    // lid, 1 to 41 against 2 to 38, and appears to wrap around it.
    painter.Puff(Box({0, 20}, {72, 18}, 10), kPink, {.bevel = 12}).Puff(Box({0, 21}, {15, 20}, 5), kGold, {.bevel = 8});
}

void Shop(Painter& painter) {
    painter.Puff(BagSign(), kPink).Puff(BagHandleSign(), kGold, {.bevel = 7});
    painter.Puff(Heart(29).Moved(0, -30), kCream, {.bevel = 14, .outline = 0});
}

void Trophy(Painter& painter) {
    // The handles go first so that the cup covers their ends.
    painter.Puff(CupHandlesSign(), kGold, {.bevel = 7}).Puff(CupSign(), kGold, {.bevel = 22});
    painter.Puff(Box({0, -66}, {44, 14}, 8), kLilac, {.bevel = 10});
    painter.Puff(Heart(22).Moved(0, 30), kPink, {.bevel = 14, .outline = 2});
}

void Camera(Painter& painter) {
    // The cream disc of 39 stays visible as a ring 13 wide around the blue one of 26 painted next.
    painter.Puff(CameraSign(), kPink).Puff(Circle({0, -8}, 39), kCream, {.bevel = 9});
    painter.Puff(Circle({0, -8}, 26), kBlue, {.bevel = 26}).Fill(Circle({58, 26}, 8), kGold.light);
}

void Collection(Painter& painter) {
    // The cream block ends at -78 and the cover at -58, so 20 units of it show below the cover
    // like the edges of pages.
    painter.Puff(Box({4, -8}, {62, 70}, 14), kCream, {.bevel = 8}).Puff(Box({0, 10}, {66, 68}, 14), kLilac);
    painter.Fill(Pill({-44, 10}, {2.5f, 62}), kLilac.dark, 0.7f);
    painter.Puff(Heart(33).Moved(10, 10), kRose, {.bevel = 20, .outline = 2});
}

void Sad(Painter& painter) {
    const Shape crack = Stroke({{2, 56}, {-14, 16}, {12, -10}, {-6, -40}, {2, -84}}, 6);
    // The crack is cut out before the heart is puffed, so the bevel follows the broken edges. A
    // line painted on top would look flat.
    painter.Puff(Heart(82) - crack, kLilac, {.bevel = 26});
}

const Recipe kIcons("icons", [](const Output& out) {
    const std::pair<std::string, Motif> icons[] = {
        {"coin", Coin},         {"followers", Followers},
        {"likes", GlossyHeart}, {"experience", GlossyStar},
        {"video", Video},       {"check", Check},
        {"notice", Notice},     {"lock", Lock},
        {"crown", Crown},       {"gift", Gift},
        {"shop", Shop},         {"trophy", Trophy},
        {"camera", Camera},     {"collection", Collection},
        {"broken_heart", Sad},
    };
    // The table's name becomes the file's name, so renaming an entry renames its picture.
    for (const auto& [name, motif] : icons) SavePicture(out, "icon_" + name, Sticker(motif, 256));
});

/// The chevron that follows a label on a pink button, outlined as the label is.
const Recipe kLabelChevron("label_chevron", [](const Output& out) {
    const auto chevron = [](Painter& painter) {
        // Border and lip share one colour and read as an outline that is thicker below. Raising
        // the sign by 4, half of the lip's 8, keeps the whole figure centred.
        painter.Fill(ChevronSign().Moved(0, 4), kPaper).Border(17, kPink.line).Lip(8, kPink.line);
    };
    // The name shares the icons' prefix, so an entry called next in the icon table would claim the
    // same picture.
    SavePicture(out, "icon_next", Drawn(chevron, 128));
});

}  // namespace
}  // namespace art::flat
