// What stands beside the path of the map: little islands of garden, each with a sight on it.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/motifs.h"

namespace art::flat {
namespace {

// At 0.8 pixels to a unit this makes a picture of 320 by 336. The middle is the origin, so heights
// run from -210 to 210.
constexpr Vec2 kSize{400, 420};
constexpr float kPixelsPerUnit = 0.8f;
constexpr Tone kLawn{0xC6F5B4, 0x92E098, 0x62BE84, 0x4BA876};
constexpr Tone kWater{0xD2F4FF, 0x9ADCFA, 0x6CBCEC, 0x58A6DA};
constexpr Relief kMatt{.bevel = 22, .gloss = 0.15f, .outline = 2};

void Flower(Painter& painter, Vec2 place, float radius, const Tone& tone) {
    const Shape petals = Circle({0, radius * 0.58f}, radius * 0.44f).Around(5);
    // The place itself serves as the angle, so flowers at different x are turned differently and
    // yet come out the same each time.
    painter.Puff(petals.Turned(place.x).Moved(place), tone, {.bevel = radius / 3, .gloss = 0, .outline = 1.2f});
    painter.Fill(Circle(place, radius * 0.3f), kGold.mid);
}

Shape Cloud(Vec2 place, float radius) {
    // Drawn for a radius of about 100 and then scaled. The top comes to 98 and the sides to 106,
    // but the bottom only to 72.
    const Shape lobes = Blend(Circle({0, 30}, 68), Circle({56, -12}, 50).Mirrored(), 6);
    return Blend(lobes, Ellipse({0, -28}, {70, 44}), 8).Scaled(radius / 100).Moved(place);
}

void Bush(Painter& painter, Vec2 place, float radius) {
    painter.Puff(Cloud(place, radius), kMint, kMatt);
}

void Shade(Painter& painter, Vec2 place, float reach) {
    // The ellipse is a quarter as high as it is wide, so it lies flat on the lawn, and it takes
    // the lawn's own outline colour.
    painter.Tint(Ellipse(place, {reach, reach / 4}), kLawn.line, 0.55f, 9);
}

void Tree(Painter& painter, Vec2 foot, float height, const Tone& crown, const Tone& blossom) {
    // `height` is not quite where the tree ends. The crown's middle is at 0.72 of it and its top
    // 0.98 of the radius above that, which makes about 1.19 times the height: a tree of 224
    // reaches some 267 above its foot.
    const float radius = height * 0.48f;
    const Vec2 middle = foot + Vec2(0, height * 0.72f);
    Shade(painter, foot, radius * 0.7f);
    // The trunk runs right up to the crown's middle, so it has to be painted before the crown,
    // which hides its upper end.
    painter.Puff(Taper(foot + Vec2(0, 8), middle, radius * 0.17f, radius * 0.1f), kBronze, kMatt);
    painter.Puff(Cloud(middle, radius), crown, {.bevel = radius / 2, .gloss = 0.25f, .outline = 2});
    // The spots are in radii of the crown, so the blossoms keep their places on a tree of any
    // height.
    for (const Vec2& spot : {Vec2(-0.6f, -0.15f), {-0.15f, 0.5f}, {0.12f, -0.22f}, {0.62f, 0.05f}})
        Flower(painter, middle + spot * radius, radius * 0.17f, blossom);
}

void Orchard(Painter& painter) {
    // The tree with the higher foot is farther back and goes first, so the nearer one overlaps it.
    Tree(painter, {84, -76}, 150, kLilac, kCream);
    Tree(painter, {-42, -100}, 224, kRose, kCream);
}

void Boutique(Painter& painter) {
    Bush(painter, {-112, -62}, 46);
    Shade(painter, {0, -104}, 120);
    painter.Puff(Box({0, -36}, {92, 70}, 12), kCream, kMatt);
    painter.Puff(Polygon({{-98, 44}, {0, 128}, {98, 44}}).Grown(14), kLilac,
                 {.bevel = 16, .gloss = 0.4f, .outline = 2});
    painter.Puff(Heart(24).Moved(0, 78), kRose, {.bevel = 12, .outline = 2});
    // The door is a pill cut off flat at -106, which is the bottom of the house: -36 less 70.
    painter.Puff(Pill({44, -70}, {27, 52}) & Above(-106), kPink, kMatt).Fill(Circle({33, -68}, 4.5f), kGold.light);
    painter.Puff(Box({-38, -50}, {34, 28}, 9), kWater, {.bevel = 6, .outline = 2});
    painter.Fill(Stroke({{-54, -62}, {-36, -38}}, 3.5f), kPaper, 0.8f);
    for (int stripe = -3; stripe <= 3; ++stripe) {
        // Cutting the pill at 34 leaves a straight top and a round lower end. The flaps are 30
        // wide and 29 apart, so neighbours overlap by one unit and show no gap.
        const Shape flap = Pill({29.0f * static_cast<float>(stripe), 20}, {15, 32}) & Below(34);
        // Comparing with 0 also works left of the middle, where an odd stripe such as -3 leaves -1
        // and not 1.
        painter.Puff(flap, stripe % 2 == 0 ? kPink : kCream, {.bevel = 7, .gloss = 0.2f, .outline = 1.5f});
    }
    Bush(painter, {116, -92}, 36);
}

void Pond(Painter& painter) {
    Tree(painter, {-70, -58}, 180, kGreen, kRose);
    const Shape water = Ellipse({26, -104}, {104, 34});
    // The same ellipse grown by 6 goes underneath and shows as a pale bank round the water.
    painter.Fill(water.Grown(6), kCream.mid).Fill(water, {kWater.dark, kWater.light});
    painter.Fill(Stroke({{-44, -108}, {-14, -108}}, 2.5f) | Stroke({{72, -118}, {96, -116}}, 2.5f), kPaper, 0.9f);
    painter.Puff(Ellipse({82, -44}, {16, 7}), kCoral, {.bevel = 6, .outline = 2});
    // Body, head and tail are blended into one shape, so the duck gets a single outline and smooth
    // joins. The eye and the wing are drawn on top.
    const Shape duck = Blend(Blend(Ellipse({34, -84}, {40, 24}), Circle({54, -42}, 23), 8), Circle({-4, -68}, 9), 14);
    painter.Puff(duck, kGold, {.bevel = 18, .gloss = 0.5f, .outline = 2}).Fill(Circle({62, -37}, 4), kPlum);
    painter.Fill(Stroke(Arc({28, -76}, 16, 200, 330), 2.2f), kGold.dark);
}

/// One of the game's own things, grown to the size of a tree.
Motif Monument(Motif motif) {
    // The returned function keeps its own copy of the motif, because it is called after this one
    // has returned.
    return [motif = std::move(motif)](Painter& painter) {
        Bush(painter, {-104, -62}, 54);
        Bush(painter, {108, -68}, 44);
        Shade(painter, {0, -104}, 80);
        // 280 units are 224 pixels at this scale, so a drawing of 256 is made smaller and not
        // larger, and stays sharp.
        painter.Stamp(Drawn(motif, 256), {0, 8}, 280);
    };
}

Image Island(const Motif& sight) {
    Painter painter(kSize, kPixelsPerUnit);
    // The earth reaches down to -180 and the lawn over it only to -160, so a brown rim shows
    // below. That leaves 30 units under the island for the border and the shadow.
    painter.Puff(Ellipse({0, -120}, {170, 60}), kBronze, kMatt);
    painter.Puff(Ellipse({0, -98}, {178, 62}), kLawn, {.bevel = 14, .gloss = 0, .outline = 2});
    sight(painter);
    // These come after the sight, so they stand in front of it.
    Flower(painter, {-128, -116}, 17, kCream);
    Flower(painter, {-92, -134}, 13, kPink);
    Flower(painter, {112, -132}, 14, kRose);
    // The border is added before the shadow, so the shadow belongs to the island with its border.
    return painter.Border(6).Shadow(8, 10, 0.18f).Picture();
}

const Recipe kLandmarks("landmarks", [](const Output& out) {
    const std::pair<std::string, Motif> sights[] = {
        {"boutique", Boutique}, {"strawberry", Monument(Strawberry)}, {"orchard", Orchard},
        {"pond", Pond},         {"lipstick", Monument(Lipstick)},     {"bowl", Monument(MixingBowl)},
    };
    for (const auto& [name, sight] : sights)
        SavePicture(out, "landmark_" + name, Island(sight), {.pixelsPerUnit = kPixelsPerUnit});
});

}  // namespace
}  // namespace art::flat
