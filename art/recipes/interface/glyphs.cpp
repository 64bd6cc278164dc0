/*
 * Builds signs by joining simple shapes with |, cutting with - and keeping overlaps with &, then
 * bakes a table of them as white pictures. The functions outside the unnamed namespace return bare
 * shapes, so that the icon recipes can paint the same outlines in colour. That is why a bag and
 * its handle, or a cup and its handles, come separately: the table joins them into one figure,
 * while an icon gives them their own paint and order. No state is shared, but moving a sign here
 * moves it in the icons too.
 */
#include "art/recipes/interface/glyphs.h"

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {

Shape CheckSign() {
    return Stroke({{-54, 0}, {-18, -38}, {56, 42}}, 18);
}

Shape ChevronSign() {
    return Stroke({{-24, 54}, {30, 0}, {-24, -54}}, 18);
}

Shape PlaySign() {
    return Polygon({{-32, 50}, {52, 0}, {-32, -50}}).Grown(16);
}

Shape CrownSign() {
    const Shape body = Polygon({{-50, -48}, {-64, 26}, {-28, -2}, {0, 46}, {28, -2}, {64, 26}, {50, -48}}).Grown(8);
    return body | Circle({66, 34}, 14).Mirrored() | Circle({0, 56}, 15);
}

Shape KeyholeSign() {
    return Circle({0, -18}, 13) | Taper({0, -20}, {0, -46}, 6, 7);
}

// The cut at 0 leaves the loop open below. The lock's body reaches up to -28 + 48 = 20 and hides
// the cut ends, so lowering the body by more than 20 would show them.
Shape ShackleSign() {
    return Pill({0, 14}, {36, 56}).Edge(10) & Above(0);
}

Shape BowSign() {
    return Taper({4, 44}, {30, 60}, 5, 17).Edge(6.5f).Mirrored();
}

Shape BagSign() {
    return Polygon({{-48, 26}, {48, 26}, {57, -64}, {-57, -64}}).Grown(13);
}

Shape BagHandleSign() {
    return Stroke(Joined({{{28, 20}}, Arc({0, 46}, 28, 0, 180), {{-28, 20}}}), 7.5f);
}

Shape CupSign() {
    const Shape cup = (Ellipse({0, 40}, {42, 58}) & Below(68)).Grown(6);
    return Blend(Blend(cup, Box({0, -36}, {10, 24}, 0), 20), Box({0, -64}, {40, 13}, 9), 20);
}

// Both ends lie inside the cup, whose half-width is about 47 at height 52 and 38 at height 2, so
// no gap opens where a handle meets it.
Shape CupHandlesSign() {
    return Stroke(Bezier({44, 52}, {90, 62}, {80, 6}, {32, 2}), 7).Mirrored();
}

Shape CameraSign() {
    return Blend(Box({0, -8}, {80, 54}, 22), Box({0, 48}, {30, 17}, 12), 14);
}

// The curve is closed along its bottom to make the shoulders. They peak near -18.5 + 16 = -2.5 and
// the head ends at 2, which leaves a narrow gap that separates the two in a single colour.
Shape BustSign() {
    return Circle({0, 38}, 36) | Polygon(Bezier({-48, -56}, {-44, -6}, {44, -6}, {48, -56})).Grown(16);
}

namespace {

Shape Cross(float reach, float radius) {
    return Pill({}, {reach, radius}) | Pill({}, {radius, reach});
}

Shape Gear() {
    // The teeth are blended into the disc before the hole is cut, so the blending cannot soften
    // the hole's edge.
    return Blend(Circle({}, 58), Box({0, 60}, {16, 20}, 9).Around(8), 10) - Circle({}, 26);
}

Shape Speaker() {
    return Polygon({{-70, 18}, {-44, 18}, {-6, 52}, {-6, -52}, {-44, -18}, {-70, -18}}).Grown(10);
}

Shape SoundWaves() {
    return Stroke(Arc({}, 38, -42, 42), 8.5f) | Stroke(Arc({}, 70, -45, 45), 8.5f);
}

Shape Vibration() {
    const Shape phone = Box({}, {40, 72}, 17) - Box({0, 7}, {26, 48}, 6);
    return phone | Stroke({{62, 38}, {76, 19}, {62, 0}, {76, -19}, {62, -38}}, 6.5f).Mirrored();
}

Shape NoInternet() {
    const Vec2 mast(0, -52);
    const Shape waves = Circle(mast, 16) | Stroke(Arc(mast, 54, 48, 132), 11) | Stroke(Arc(mast, 102, 48, 132), 11);
    const Shape slash = Stroke({{-58, 66}, {58, -58}}, 8);
    // The wider copy of the slash clears 9 units on either side first. Without that gap the slash
    // would melt into the waves, as both are white.
    return (waves - slash.Grown(9)) | slash;
}

Shape Retry() {
    // The head is moved out to the arc's radius before it is turned, so the turn carries it along
    // the circle to 48 degrees, beside the arc's start at 50, pointing away from the arc.
    const Shape head = Polygon({{-24, 0}, {24, 0}, {0, -30}}).Grown(8).Moved(56, 0).Turned(48);
    return Stroke(Arc({}, 56, 50, 335, 40), 14) | head;
}

Shape Shield() {
    // The half reaches to x = -1, past the axis, so that no seam shows once it is mirrored. The
    // check is not symmetrical and must be cut after the mirroring.
    const Path half =
        Joined({Bezier({-1, 72}, {20, 58}, {40, 54}, {58, 52}), Bezier({58, 52}, {62, -14}, {46, -50}, {-1, -72})});
    return Polygon(half).Grown(8).Mirrored() - CheckSign().Scaled(0.52f);
}

Shape Document() {
    const Shape page = Polygon({{-46, 66}, {18, 66}, {48, 36}, {48, -66}, {-46, -66}}).Grown(13);
    return page - Pill({-12, 30}, {22, 7}) - Pill({0, -4}, {34, 7}) - Pill({0, -38}, {34, 7});
}

Shape Gift() {
    // The slit stands for the ribbon and goes through lid and box alike. The bow is joined
    // afterwards so that the slit does not split it.
    return ((Box({0, 18}, {74, 17}, 9) | Box({0, -42}, {62, 35}, 12)) - Box({}, {7, 99}, 0)) | BowSign();
}

Shape Collection() {
    const Shape tiles = Box({38, -38}, {32, 32}, 12).Mirrored() | Box({-38, 38}, {32, 32}, 12);
    return tiles | Heart(36).Moved(39, 38);
}

Shape Levels() {
    const Path cloth =
        Joined({Bezier({-44, 62}, {-6, 84}, {16, 38}, {60, 60}), Bezier({60, -4}, {16, -26}, {-6, 20}, {-44, -2})});
    return Polygon(cloth).Grown(7) | Pill({-54, 0}, {10, 80});
}

/// White, so that the interface can tint them.
const Recipe kGlyphs("glyphs", [](const Output& out) {
    const std::pair<std::string, Shape> glyphs[] = {
        {"pause", Pill({30, 0}, {18, 56}).Mirrored()},
        {"settings", Gear()},
        {"close", Cross(76, 17).Turned(45)},
        {"back", ChevronSign().Turned(180)},
        {"next", ChevronSign()},
        {"check", CheckSign()},
        {"plus", Cross(66, 18)},
        {"play", PlaySign()},
        {"video", Box({}, {82, 60}, 24) - PlaySign().Scaled(0.52f)},
        {"sound_on", Speaker() | SoundWaves()},
        {"sound_off", Speaker() | Cross(35, 8.5f).Turned(45).Moved(52, 0)},
        {"vibration", Vibration()},
        {"no_internet", NoInternet()},
        {"lock", (Box({0, -28}, {62, 48}, 18) - KeyholeSign()) | ShackleSign()},
        {"retry", Retry()},
        {"more_apps", (Box({38, 38}, {32, 32}, 12) | Box({38, -38}, {32, 32}, 12)).Mirrored()},
        {"info", Circle({}, 78) - Circle({0, 37}, 13) - Pill({0, -17}, {12, 32})},
        {"shield", Shield()},
        {"document", Document()},
        {"avatar", BustSign()},
        {"star", Star(82)},
        {"heart", Heart(78)},
        {"crown", CrownSign()},
        {"gift", Gift()},
        {"shop", (BagSign() - Heart(28).Moved(0, -24)) | BagHandleSign()},
        {"collection", Collection()},
        {"levels", Levels()},
        {"camera", CameraSign() - Circle({0, -6}, 30).Edge(7)},
        {"trophy", (CupSign() - Star(24).Moved(0, 32)) | CupHandlesSign()},
    };
    for (const auto& [name, shape] : glyphs) {
        // The capture gives the structured binding a name of its own, since not every compiler
        // lets a lambda capture one directly. The reference lasts for this pass of the loop.
        SavePicture(out, "glyph_" + name,
                    Drawn([&shape = shape](Painter& painter) { painter.Fill(shape, kPaper); }, 128));
    }
});

}  // namespace
}  // namespace art::flat
