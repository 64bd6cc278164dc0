// The game's name, with a lipstick for its "l".

#include "art/baker/recipe.h"
#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

constexpr Tone kCandy{0xFFB0D4, 0xFF4C9A, 0xE02C7E, 0xB81E68};
constexpr Tone kIcing{0xFFFFFF, 0x8FF0D4, 0x4CCDB4, 0x2A9E9A};
constexpr std::uint32_t kBacking = 0x7A3A9C;
constexpr std::uint32_t kBackingLip = 0x54247A;

struct Letter {
    const char* text;
    Vec2 foot;
    float degrees;
};

// Turns the shape about its own origin, its foot, and only then moves it; the other way round it
// would swing about the middle of the canvas.
Shape Placed(const Shape& shape, Vec2 foot, float degrees) {
    return shape.Turned(degrees).Moved(foot);
}

/// A thick sweet with its side showing below.
void PaintBlock(Painter& painter, const Shape& shape, const Tone& tone, float thickness) {
    // Comes first, so that the face covers all but the lowest strip: 15 units at a thickness of
    // 34.
    painter.Fill(shape.Moved(0, -thickness * 0.45f), tone.line);
    painter.Puff(shape, tone, {.bevel = thickness, .gloss = 1, .outline = 0});
}

void PaintLipstick(Painter& painter) {
    // Every part of the lipstick goes through the same placing, so they can be laid out upright
    // and still tilt as one.
    const auto place = [](const Shape& part) { return Placed(part, {-98, -14}, 2); };
    painter.Puff(place(Polygon({{-13, 180}, {-13, 258}, {13, 296}, {13, 180}}).Grown(17)), kRed,
                 {.bevel = 28, .gloss = 1, .outline = 0});
    painter.Fill(place(Ellipse({}, {28, 9}).Turned(54).Moved(-2, 282)), 0xFFA8B8, 0.85f);
    painter.Puff(place(Box({0, 162}, {36, 36}, 8)), kGold, {.bevel = 22, .outline = 0});
    painter.Fill(place(Pill({-15, 164}, {5, 25})), kPaper, 0.75f);
    PaintBlock(painter, place(Box({0, 64}, {41, 64}, 20)), kCandy, 32);
    // Painted last, over the joint between the case, which ends at 128, and the gold sleeve, which
    // starts at 126.
    painter.Puff(place(Pill({0, 126}, {45, 11})), kGold, {.bevel = 11, .outline = 0});
}

void PaintGlow(Painter& painter) {
    const auto letter = [](const char* text) { return Text(text, 372).Grown(15); };
    PaintBlock(painter, Placed(letter("G"), {-282, -14}, 7), kCandy, 34);
    PaintLipstick(painter);
    const Shape o = Circle({0, 104}, 113) - Heart(50).Moved(0, 101);
    PaintBlock(painter, Placed(o, {72, -4}, -4), kCandy, 42);
    PaintBlock(painter, Placed(Text("w", 340).Grown(16), {300, -6}, -8), kCandy, 32);
}

void PaintKitchen(Painter& painter) {
    constexpr float kBaseline = -206;
    // Feet are measured from the baseline. The "i" is absent, as it is built from shapes below, in
    // the gap between "K" and "t".
    const Letter letters[] = {{"K", {-330, -14}, 6}, {"t", {-146, 2}, 3},  {"c", {-42, 4}, 0},
                              {"h", {80, 2}, -2},    {"e", {204, -4}, -4}, {"n", {330, -14}, -6}};
    for (const Letter& letter : letters) {
        const Shape shape =
            Placed(Text(letter.text, 206).Grown(6.5f), letter.foot + Vec2(0, kBaseline), letter.degrees);
        PaintBlock(painter, shape, kIcing, 20);
    }
    // The "i" is dotted with a heart.
    const Vec2 foot(-222, kBaseline - 4);
    PaintBlock(painter, Placed(Pill({0, 50}, {21, 58}), foot, 4), kIcing, 20);
    // Shares the stem's foot and angle, so the dot leans with it.
    PaintBlock(painter, Placed(Heart(29).Moved(0, 142), foot, 4), kGold, 18);
}

void PaintSparkles(Painter& painter) {
    for (const Vec3& spot : {Vec3(300, 266, 56), Vec3(392, 252, 28), Vec3(-466, -60, 32), Vec3(462, -80, 26)}) {
        const Vec2 size(spot.z * 2 + 40);
        // Each has a canvas of its own, so that the border and shadow go round the sparkle and not
        // the whole logo. The 40 leaves 20 units a side for them: a radius of 56 takes 152.
        Painter sparkle(size);
        sparkle.Puff(Sparkle(spot.z).Grown(2), kGold, {.bevel = spot.z / 3, .outline = 0}).Border(6).Shadow(3, 6);
        painter.Stamp(sparkle.Picture(), spot, size.x);
    }
    painter.Glint({-372, 196}, 36).Glint({140, 176}, 28);
}

Image Logo() {
    Painter painter({1040, 720});
    // Closes the gaps between the letters, so that the backing is one piece.
    painter.Fill(Box({10, -50}, {330, 130}, 60) | Circle({-290, 110}, 90) | Pill({-160, 120}, {40, 90}), kBacking);
    PaintGlow(painter);
    PaintKitchen(painter);
    // Each step works on all that has been painted so far, so the order builds the rims outward.
    // The sparkles come later to stay free of them.
    painter.Border(19, kBacking).Lip(14, kBackingLip).Border(13).Lip(6).Shadow(10, 18, 0.3f);
    PaintSparkles(painter);
    return painter.Picture();
}

const Recipe kLogo("logo", [](const Output& out) { SavePicture(out, "logo", Logo()); });

}  // namespace
}  // namespace art::flat
