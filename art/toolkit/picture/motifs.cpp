/*
 * Draws the shared motifs as stacks of flat fills and shaded bodies, each laid over the last, so
 * the order of calls decides what hides what. Painted sets up a canvas of fixed size in units and
 * runs the motif on it; Drawn returns that as it is and Sticker adds an edge and a shadow.
 */
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

Painter Painted(const Motif& motif, int pixels) {
    // Only the scale depends on the pixel count: 100 pixels means 0.5 per unit, and the motif's
    // coordinates stay the same.
    Painter painter(Vec2(kMotifSize), pixels / kMotifSize);
    motif(painter);
    return painter;
}

}  // namespace

Image Drawn(const Motif& motif, int pixels) {
    return Painted(motif, pixels).Picture();
}

Image Sticker(const Motif& motif, int pixels) {
    // The border widens the silhouette that the shadow is cast from, so it comes first. Motifs
    // need room for both: the coin ends at -84, and 6 + 3 + 5 more reaches -98 of the -100
    // available.
    return Painted(motif, pixels).Border(6).Shadow(3, 5).Picture();
}

void Coin(Painter& painter) {
    // Sits 9 units below the face, so a dark crescent shows under it as the coin's thickness.
    painter.Fill(Circle({0, -5}, 79), kGold.dark);
    painter.Puff(Circle({0, 4}, 79), kGold, {.bevel = 16, .outline = 0});
    painter.Fill(Circle({0, 4}, 60), {0xF5A21C, 0xFFE98A});
    painter.Fill(Circle({0, 3}, 56), {0xFFD84A, 0xFFBD32});
    // A pale copy 4 units lower peeks out beneath the darker heart, like a lit lower edge of a
    // dent.
    painter.Fill(Heart(38).Moved(0, -3), 0xFFEFA0);
    painter.Fill(Heart(38).Moved(0, 1), {0xDE800C, 0xF09A18});
}

void GlossyHeart(Painter& painter) {
    painter.Puff(Heart(82), {kPink.light, 0xF63E7C, kPink.dark, kPink.line}, {.bevel = 46});
}

void GlossyStar(Painter& painter) {
    painter.Puff(Star(85), kGold, {.bevel = 30});
    painter.Fill(Star(44).Moved(0, -3), 0xFFF3A8, 0.55f, 5);
}

void Lipstick(Painter& painter) {
    // Every part is placed upright and tilted last, about the same origin, so the parts keep their
    // fit.
    constexpr float kTilt = -18;
    const Shape bullet = Polygon({{-10, 10}, {-10, 50}, {10, 74}, {10, 10}}).Grown(11);
    painter.Puff(bullet.Turned(kTilt), kRed, {.bevel = 18});
    // Turned about its own centre before it is moved; the final turn then tilts it with the rest.
    painter.Fill(Ellipse({0, 0}, {19, 7}).Turned(50).Moved(-1, 64).Turned(kTilt), 0xFF9FB0, 0.8f);
    painter.Puff(Box({0, 2}, {26, 22}, 5).Turned(kTilt), kGold, {.bevel = 12});
    painter.Fill(Pill({-11, 3}, {3.5f, 15}).Turned(kTilt), kPaper, 0.7f);
    painter.Puff(Box({0, -50}, {31, 30}, 10).Turned(kTilt), kLilac);
    // Covers the seam at y = -20, where the collar ends and the case begins.
    painter.Puff(Pill({0, -20}, {34, 6}).Turned(kTilt), kGold, {.bevel = 6});
    painter.Fill(Heart(13).Moved(0, -53).Turned(kTilt), kPaper, 0.9f);
}

void Strawberry(Painter& painter) {
    const Shape body = Polygon(Joined({Bezier({0, -62}, {30, -50}, {80, 44}, {0, 36}),
                                       Bezier({0, 36}, {-80, 44}, {-30, -50}, {0, -62})}))
                           .Grown(20);
    painter.Puff(body, kRed, {.bevel = 50});
    for (const Vec2& seed :
         Path{{-42, 6}, {-15, 4}, {15, 4}, {42, 6}, {-28, -22}, {0, -24}, {28, -22}, {-13, -50}, {13, -50}}) {
        painter.Fill(Drop(6).Turned(180).Moved(seed), 0xFFEBA0);
    }
    painter.Puff(Taper({0, 52}, {8, 78}, 5, 7), kGreen, {.bevel = 6, .gloss = 0.3f});
    const Shape leaves = Leaf({0, 52}, {54, 56}, 11) | Leaf({0, 52}, {32, 26}, 11);
    // The leaves are united before shading, so one outline runs round them all and none crosses
    // the cluster.
    painter.Puff(leaves.Mirrored() | Leaf({0, 54}, {0, 24}, 10), kGreen, {.bevel = 10, .gloss = 0.4f});
}

void MixingBowl(Painter& painter) {
    const Vec2 top(0, 10);
    painter.Puff(Pill({0, -66}, {36, 9}), kBlue, {.bevel = 8, .gloss = 0});
    painter.Puff(Ellipse(top, {77, 76}) & Below(top.y), kBlue, {.bevel = 36, .gloss = 0});
    for (const Vec2& dot : Path{{-52, -28}, {-20, -45}, {20, -45}, {52, -28}}) painter.Fill(Circle(dot, 6), kPaper);
    painter.Puff(Ellipse(top, {83, 38}), kCream, {.bevel = 10});
    painter.Fill(Ellipse(top, {69, 27}), {0xE0337E, kPink.light});
    Path swirl;
    // Radius and angle grow together, winding 640 degrees outwards. The unequal factors flatten
    // the spiral to suit the bowl's oval opening, and at most 58 + 2.6 stays within its 69.
    for (float t = 0; t < 1; t += 0.02f) swirl.push_back(top + Direction(200 + 640 * t) * Vec2(58, 21) * t);
    painter.Fill(Stroke(swirl, 2.6f), 0xFFE6F0, 0.95f);
    painter.Puff(Blend(Taper({30, 18}, {68, 72}, 5, 8), Ellipse({24, 14}, {17, 11}), 12), kGold, {.bevel = 8});
}

}  // namespace art::flat
