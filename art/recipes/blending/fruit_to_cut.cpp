// Fruit for the cutting board.

#include "art/recipes/blending/whole_fruit.h"

namespace art::toy {
namespace {

using namespace flat;

constexpr float kEdge = 100;  ///< Painter's units from the middle of a picture to its sides.

Painter Sheet(Ink ground) {
    return Painter(Vec2(2 * kEdge), 0.8f).Fill(Box({}, Vec2(2 * kEdge), 0), ground);
}

/// Point `i` of a scatter over the sheet.
Vec2 Scattered(int i) {
    // A hash gives the same points on every run, as a recipe must. Its 0 to 1 becomes -kEdge to
    // kEdge.
    return (Vec2(Hash(i, 5), Hash(i, 9)) * 2.0f - 1.0f) * kEdge;
}

/// Point `i` of `count` that cover a disc evenly, as a sunflower's seeds do.
Vec2 InDisc(int i, int count, float radius) {
    // The square root keeps the points from crowding in the middle. For 70 points and radius 74,
    // their distances run from 6.3 at i 0 to 73.7 at i 69.
    return Direction(i * 137.5f) * (radius * std::sqrt((i + 0.5f) / count));
}

Image Speckled(Painter skin, Hex speck, int count, float size, float alpha) {
    for (int i = 0; i < count; ++i) skin.Fill(Circle(Scattered(i), size), speck, alpha, size * 0.6f);
    return skin.Picture();
}

Painter Striped(Hex ground, Hex stripe, int count, float halfWidth, float waviness) {
    // A whole number of stripes fits the sheet, so its top and bottom edges both fall midway
    // between two stripes.
    const float pitch = 2 * kEdge / count;
    return Sheet(ground).Fill(Shape([=](Vec2 p) {
                                  const float wobble = Noise(p * 0.11f + 40.0f) - 0.5f;
                                  // Below zero is inside the stripe. With halfWidth 8 and waviness
                                  // 8, as on the watermelon, a wobble of 0.25 brings the stripe's
                                  // edge in to 6 from its middle.
                                  return std::abs(Repeat(p.y + kEdge, pitch) - pitch / 2) - halfWidth +
                                         wobble * waviness;
                              }),
                              stripe, 1, 2);
}

Image CitrusFlesh(Hex peel, Hex pith, Hex pulp, Hex glint) {
    constexpr int kSegments = 10;
    // Ten segments take 36 degrees each, and this wedge also opens by 36, from its point at 17.
    // Its sides therefore run parallel to the borders with its neighbours, 5.25 away; growing it
    // by 3 leaves an even strip of pith 4.5 wide. Outwards it reaches 82, within the pith's 91.
    const Shape segment = (Polygon({{0, 17}, {-27, 100}, {27, 100}}) & Circle({}, 79)).Grown(3);
    return Sheet(peel)
        .Fill(Circle({}, 91), pith, 1, 1.5f)
        .Fill(segment.Around(kSegments), pulp)
        .Fill((Taper({-5, 48}, {-8, 68}, 0.8f, 2.4f) | Taper({5, 56}, {7, 72}, 0.8f, 2)).Around(kSegments), glint)
        .Picture();
}

// Orange and Lemon pass their radius as `height`, so the sprig starts 0.02 below the top of the
// skin and shows no gap. A new radius needs the same change there. The two leaves point opposite
// ways, at -70 and 110 degrees.
Parts Sprig(float height) {
    Mesh leaves = LeafBlade(0.62f, 0.17f, 0.2f).Move(TurnY(-70) * TurnX(30));
    leaves.Add(LeafBlade(0.45f, 0.13f, 0.15f).Move(TurnY(110) * TurnX(35)));
    return Parts{Matte(leaves, kLeaf)}
        .Add(Matte(Rod({}, {-0.02f, 0.14f, 0}, 0.045f, 0.04f, 8), 0x5C9840))
        .Move(At({0, height - 0.02f, 0}));
}

WholeFruit Orange() {
    return {.halfLength = 0.8f,
            .radius = 0.76f,
            .skin = Speckled(Sheet(0xFF9820), 0xF07810, 260, 1.5f, 0.5f),
            .flesh = CitrusFlesh(0xFF9820, 0xFFF2D4, 0xFFA62C, 0xFFD078),
            .garnish = Sprig(0.76f)};
}

WholeFruit Lemon() {
    return {.halfLength = 1.02f,
            .radius = 0.68f,
            .bluntness = 1.6f,
            .skin = Speckled(Sheet(0xFFDC30), 0xF4BC18, 260, 1.5f, 0.5f),
            .flesh = CitrusFlesh(0xFFDC30, 0xFFFCE4, 0xFFE45C, 0xFFF6B0),
            .garnish = Sprig(0.68f)};
}

WholeFruit Watermelon() {
    const Shape seeds =
        Taper({0, 50}, {0, 58}, 1, 3.6f).Around(9) | Taper({0, 24}, {0, 31}, 1, 3.2f).Around(5).Turned(20);
    // The discs are painted from the outside in, each over the last: rind, pale ring, flesh, then
    // a deeper middle with a wide, soft edge. The seeds come last, so nothing covers them.
    const Painter flesh = Sheet(0x2C9C50)
                              .Fill(Circle({}, 93), 0xDCF8B4, 1, 2)
                              .Fill(Circle({}, 81), 0xFF4C68, 1, 3)
                              .Fill(Circle({}, 40), 0xFF3458, 1, 30)
                              .Fill(seeds, 0x482830);
    const Mesh stalk = Tube({{-0.92f, 0, 0}, {-1.08f, 0.08f, 0}, {-1.1f, 0.26f, -0.05f}, {-0.98f, 0.3f, -0.1f}}, 0.04f);
    return {.halfLength = 0.96f,
            .radius = 0.72f,
            .bluntness = 2.2f,
            .gloss = 0.8f,
            .skin = Striped(0x84DC64, 0x209450, 6, 8, 8).Picture(),
            .flesh = flesh.Picture(),
            .garnish = {Matte(stalk, 0x5C9840)}};
}

WholeFruit Cucumber() {
    const Painter flesh = Sheet(0x2C9848)
                              .Fill(Circle({}, 91), 0xB8EC88, 1, 2)
                              .Fill(Circle({}, 76), 0xE8FCC8, 1, 10)
                              .Fill(Circle({0, 28}, 27).Around(3), 0xC4ECA0, 1, 3)
                              .Fill(Taper({0, 20}, {0, 42}, 1.5f, 5).Around(9), 0xFCFFEC);
    return {.halfLength = 1.35f,
            .radius = 0.5f,
            .bluntness = 5,
            .gloss = 0.7f,
            .skin = Speckled(Striped(0x30A450, 0x68CC60, 5, 5, 5), 0xB4EC90, 60, 1.6f, 0.9f),
            .flesh = flesh.Picture(),
            .garnish = Daisy(0.24f, kLemon).Move(At({-1.34f, 0.08f, -0.05f}) * TurnY(55) * TurnX(30))};
}

WholeFruit DragonFruit() {
    constexpr float kHalfLength = 0.92f, kRadius = 0.68f;
    constexpr int kSeeds = 70, kScales = 22;
    Painter flesh = Sheet(0xF02C80).Fill(Circle({}, 90), 0xFF58A4, 1, 2).Fill(Circle({}, 82), 0xFFF8FA, 1, 2);
    // The small shift breaks up the regular spiral. Even the outermost seed stays on the white
    // disc: its distance of 73.7, a shift of at most 5.7 and its own radius of 2.2 come to 81.6,
    // within 82.
    for (int i = 0; i < kSeeds; ++i) flesh.Fill(Circle(InDisc(i, kSeeds, 74) + Scattered(i) * 0.04f, 2.2f), 0x402C38);

    Mesh scales;
    for (int i = 0; i < kScales - 4; ++i) {
        const Vec3 sphere = Fibonacci(i, kScales);
        const Vec3 normal(sphere.y, sphere.x, sphere.z);
        // Takes the part of +x that runs along the skin and leans it outwards by 0.55, about 29
        // degrees, so that the scales all sweep one way along the fruit yet stand off it.
        const Vec3 growth = Normalize(Normalize(kRight - normal * normal.x) + normal * 0.55f);
        if (normal.y < -0.75f) continue;  // It lies on that side.
        scales.Add(
            LeafBlade(0.5f, 0.15f, -0.06f, 6)
                .Move(Compose(normal * Vec3(kHalfLength, kRadius, kRadius) * 0.95f, LookRotation(-growth, normal))));
    }
    // The scales start in the skin's own pink, so that they seem to grow out of it, and turn green
    // further along.
    scales.Paint(
        [](const Vertex& v) { return Lerp(Linear(0xF8388C), Linear(0x9CE458), SmoothStep(0.35f, 0.8f, v.uv.y)); });
    return {.halfLength = kHalfLength,
            .radius = kRadius,
            .gloss = 0.65f,
            .skin = Speckled(Sheet(0xF8388C), 0xFF6CAC, 30, 12, 0.5f),
            .flesh = flesh.Picture(),
            .garnish = {{scales, kMatte}}};
}

const WholeFruitRecipe kOrange("orange", Orange);
const WholeFruitRecipe kLemonRecipe("lemon", Lemon);
const WholeFruitRecipe kWatermelon("watermelon", Watermelon);
const WholeFruitRecipe kCucumber("cucumber", Cucumber);
const WholeFruitRecipe kDragonFruit("dragon_fruit", DragonFruit);

}  // namespace
}  // namespace art::toy
