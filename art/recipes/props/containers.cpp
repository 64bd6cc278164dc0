// A plain and a fancy container for each kind of makeup.

#include "art/recipes/props/container.h"

namespace art::toy {
namespace {

constexpr Hex kPaleGold = 0xFFE094;  ///< Level rims mirror the dark band, and would look brown in the usual gold.

// Body and lid come already placed at their heights, with the rim included in the body. The lid
// rests at vessel.height and the content pivots at FullY(); dividers stay empty unless the caller
// sets them afterwards.
Container Assemble(const Vessel& vessel, Parts body, Parts lid, Hex sample, LidPose iconLid = LidPose::Leaning) {
    return {std::move(body), std::move(lid), vessel.Content(), vessel.FullY(), vessel.height, sample, iconLid};
}

/// `count` beads along an outline, at a height.
Mesh Pearls(const Outline& outline, float radius, float y, int count, float size) {
    Mesh pearls;
    for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, keeps the last bead off the first: 5 beads stand at 0,
        // 0.2, 0.4, 0.6 and 0.8 of the outline. The outline's second coordinate becomes depth.
        const Vec2 place = outline(static_cast<float>(i) / count) * radius;
        pearls.Add(Ball({place.x, y, place.y}, Vec3(size), 9));
    }
    return pearls;
}

/// A cut stone facing the front. Every triangle is a flat facet.
Mesh Gem(float radius) {
    const Mesh round = Lathe({{1, 0}, {1, 0.15f}, {0.58f, 0.55f}, {0, 0.55f}}, 8, 0);
    Mesh gem;
    for (std::size_t i = 0; i < round.indices.size(); i += 3) {
        // Each triangle gets its own copies of three vertices, so SmoothNormals has no neighbour
        // to average with and the facet stays flat.
        Mesh facet{{round.vertices[round.indices[i]], round.vertices[round.indices[i + 1]],
                    round.vertices[round.indices[i + 2]]},
                   {0, 1, 2}};
        gem.Add(facet.SmoothNormals());
    }
    return gem.Move(Upright() * Scaled(radius));
}

Container LipstickTube() {
    // No Vessel is used here, so these heights tie the parts together. The tip at 2.05 has to stay
    // below the cap's top at 2.24, and the bullet's radius of 0.53 within the sleeve's 0.54.
    constexpr float kShoulder = 0.62f, kMouth = 1.05f, kTip = 2.05f;
    // Up the outside, over the mouth and down the inside. The bottom is open; the cream drum of
    // radius 0.56 overlaps the inner wall at 0.54 and closes it.
    const Profile sleeve{{0.66f, kShoulder}, {0.66f, kMouth - 0.1f}, {0.66f, kMouth},
                         {0.54f, kMouth},    {0.54f, kMouth - 0.1f}, {0.54f, kShoulder}};
    const Profile cap{{0, kShoulder + 0.05f},
                      {0.7f, kShoulder + 0.05f},
                      {0.8f, kShoulder + 0.05f},
                      {0.8f, 0.8f},
                      {0.78f, 1.9f},
                      {0.76f, 2.2f},
                      {0.45f, 2.24f},
                      {0, 2.24f}};
    return {.body = {Glazed(Drum(0.8f, 0, kShoulder, 0.12f, 40), kPink),
                     Glazed(PuffyHeart(0.18f).Move(At({0, 0.29f, -0.8f})), kCream),
                     Glazed(Drum(0.56f, 0.5f, kShoulder + 0.02f, 0.01f), kCream),
                     Metal(Lathe(sleeve, 40, 1).Add(Ring(0.76f, 0.06f, 40).Move(At({0, kShoulder, 0}))))},
            .lid = Parts{Glazed(Lathe(cap, 40, 1), kPink)}.Add(Daisy(0.34f).Move(At({0, 1.45f, -0.8f}))),
            .content = MappedFromAbove(LipstickBullet(0.53f, kTip - kShoulder).Move(At({0, kTip, 0})), 0.53f),
            .fullY = kTip,
            .lidY = kShoulder,
            .sample = kCherry,
            .iconLid = LidPose::Beside};
}

Container LipHeart() {
    const Vessel pot{.outline = HeartOutline, .segments = 64, .radius = 1.02f, .hollowRadius = 0.84f, .height = 0.62f};
    // The bow's last shift acts before OnLid() lays it down, so 0.09 to the front becomes 0.09
    // upwards.
    return Assemble(
        pot, pot.Body(0xF8487C).Add(Metal(pot.Rim(), kPaleGold)),
        {Glazed(pot.Cover(), 0xFF6C98), Glazed(Pearls(HeartOutline, 0.8f, pot.LidTop(), 26, 0.062f), kCream),
         Metal(Bow(0.48f).Move(pot.OnLid(0, 0.05f) * At({0, 0, -0.09f})))},
        0xFF7CAC);
}

Container EyePalette() {
    const Vessel tray{.outline = RoundSquareOutline({1, 0.72f}),
                      .segments = 64,
                      .radius = 1.06f,
                      .hollowRadius = 0.9f,
                      .height = 0.42f,
                      .lidHeight = 0.2f};
    // Bars at -0.3 and 0.3 cut a hollow that reaches from -0.9 to 0.9 into three pans of about 0.6
    // each.
    Mesh bars;
    for (const float x : {-0.3f, 0.3f})
        bars.Add(Slab({0.045f, 0.17f, 0.68f}, 0.04f, 0.035f, 2).Move(At({x, tray.height - 0.15f, 0})));
    Parts lid{Glazed(tray.Cover(), kLilac)};
    for (const auto& [x, color] : {std::pair{-0.55f, kMint}, {0.0f, kPink}, {0.55f, kLemon}})
        lid.Add(Glazed(PuffyHeart(0.22f).Move(tray.OnLid(x)), color));
    Container palette = Assemble(tray, tray.Body(kLilac).Add(Glazed(tray.Rim(), kCream)), lid, 0xB565E0);
    // Kept apart from the body, so that BakeContainer adds them only after the light is baked.
    palette.dividers = {Glazed(bars, kCream)};
    return palette;
}

Container EyeStar() {
    const Vessel star{.outline = StarOutline, .segments = 80, .radius = 1.14f, .hollowRadius = 0.95f, .height = 0.48f};
    return Assemble(star, star.Body(0x7858E0).Add(Metal(star.Rim(), kPaleGold)),
                    {Glazed(star.Cover(), 0x8868F0), Metal(Ring(0.34f, 0.055f).Move(At(kUp * star.LidTop()))),
                     Glazed(Gem(0.32f).Move(star.OnLid()), 0x70E4F8),
                     Glazed(Pearls(StarOutline, 0.72f, star.LidTop(), 5, 0.09f), kCream)},
                    0x40C8E8);
}

Container BlushCompact() {
    const Vessel compact{.radius = 0.98f, .height = 0.42f, .lidHeight = 0.22f};
    return Assemble(compact, compact.Body(kPeach).Add(Glazed(compact.Rim(), kCream)),
                    Parts{Glazed(compact.Cover(), kPeach)}.Add(Daisy(0.55f).Move(compact.OnLid())), 0xFF7C96);
}

Container BlushFlower() {
    const Vessel flower{
        .outline = ScallopOutline(6, 0.26f), .segments = 84, .radius = 1.08f, .hollowRadius = 0.9f, .height = 0.5f};
    return Assemble(flower, flower.Body(0xFFA8CC).Add(Metal(flower.Rim(), kPaleGold)),
                    {Glazed(flower.Cover(), 0xFFA8CC), Glazed(Petals(0.74f, 6).Move(flower.OnLid()), kCream),
                     Metal(Ring(0.25f, 0.05f).Move(At(kUp * (flower.LidTop() + 0.1f)))),
                     Glazed(Gem(0.24f).Move(At(kUp * 0.1f) * flower.OnLid()), 0xFF4C94)},
                    0xFF7870);
}

Container MaskJar() {
    using namespace flat;
    const Vessel jar{.radius = 0.9f, .hollowRadius = 0.76f, .height = 1, .floorY = 0.4f, .lidHeight = 0.34f};
    // The 0.5 has to equal the span of the label below, 0.76 - 0.26, for the print to keep its
    // proportions.
    Painter paper = LabelPaper(jar.radius, 0.5f, kCream);
    paper.Fill(Drop(19), {0x9CE8D4, 0x48C4A0})
        .Fill((Leaf({26, -10}, {54, 12}, 8) | Circle({68, 0}, 4)).Mirrored(), kLeaf);
    Mesh sprig;
    for (const float turn : {130.0f, 215.0f})
        sprig.Add(LeafBlade(0.7f, 0.2f, 0.08f).Move(At({0, jar.LidTop(), -0.25f}) * TurnY(turn) * TurnX(10)));
    return Assemble(
        jar, jar.Body(0x60D0B0).Add(Glazed(jar.Rim(), kCream)).Add(Label(jar.radius + 0.008f, 0.26f, 0.76f, paper)),
        {Glazed(jar.Cover(), kCream), Glazed(sprig, kLeaf)}, 0x96D680, LidPose::Lifted);
}

Parts KittyFace(float radius) {
    // Wraps flat measures round the jar: x is a length along the wall, counted from the middle of
    // the front. With radius 0.95, x = 0.34 is 0.358 radians or 20.5 degrees, which lands near x =
    // 0.33, z = -0.89.
    const auto on = [=](float x, float y) { return At(kUp * y) * TurnY(-Degrees(x / radius)) * At({0, 0, -radius}); };
    Mesh dark = Ball({}, {0.075f, 0.095f, 0.03f}).Move(on(0.34f, 0.58f));
    dark.Add(Tube({{0, 0, 0}, {0.04f, -0.07f, 0}, {0.11f, -0.07f, 0.005f}, {0.15f, -0.02f, 0.01f}}, 0.018f, 8, 5)
                 .Move(on(0, 0.46f)));
    Mesh pink = Ball({}, {0.13f, 0.08f, 0.02f})
                    .Move(on(0.55f, 0.42f))
                    .Add(Ball({}, {0.05f, 0.035f, 0.035f}, 9).Move(on(0, 0.49f)));
    Parts half{Glazed(dark, 0x50304C), Glazed(pink, kPink),
               Glazed(Ball({0, 0.035f, -0.025f}, Vec3(0.025f), 6).Move(on(0.34f, 0.58f)), kCream)};
    // Mirrors the half in x. The mouth starts at x = 0 and so joins its twin; the nose lies on the
    // axis and coincides with its own copy.
    return half.Add(half.Moved(Scaled({-1, 1, 1})));
}

Container MaskKitty() {
    constexpr Hex kFur = 0xFFEEF4;
    const Vessel jar{.radius = 0.95f, .hollowRadius = 0.8f, .height = 0.98f, .floorY = 0.4f, .lidHeight = 0.3f};
    const Mesh ear = Lathe({{0.34f, -0.1f}, {0.3f, 0.15f}, {0.1f, 0.5f}, {0, 0.52f}}, 16).Move(Scaled({1, 1, 0.5f}));
    // Two thirds the size, and pushed forward until it breaks through: at the base its front is at
    // 0.085 + 0.112 = 0.197, past the ear's 0.17.
    Parts ears{Glazed(ear, kFur), Glazed(ear.Moved(At({0, 0.03f, -0.085f}, 0.66f)), kPink)};
    // Move() changes the ears before the argument of Add() is evaluated, an order C++17
    // guarantees, so the mirrored copy is made from the placed ear.
    ears.Move(At({0.58f, jar.LidTop() - 0.03f, 0}) * TurnZ(-18)).Add(ears.Moved(Scaled({-1, 1, 1})));

    Mesh crown = Surface(40, 2, [](float u, float v) {
        // Equals 0.32 - 0.15 * |cos(5 pi u)|: 0.17 at u = 0, 0.32 at u = 0.1 and 0.17 again at u =
        // 0.2, hence five points. With 40 steps a vertex falls on each tip.
        const float height = 0.32f - 0.15f * std::abs(std::sin(u * 5 * kPi + kPi / 2));
        return Around(u) * (0.22f + 0.22f * v * height) + kUp * (v * height);
    });
    // The sheet has only one side, so a flipped copy makes the inside visible. Mesh(crown) copies
    // first; Flip() on the crown itself would turn the original.
    crown.Add(Mesh(crown).Flip())
        .Add(Ring(0.23f, 0.04f, 20, 6))
        .Add(Circled(Ball({0, 0.33f, -0.29f}, Vec3(0.048f), 8), 5));
    Parts lid{Glazed(jar.Cover(), kFur), Metal(crown.Move(At({0, jar.LidTop() + 0.02f, -0.15f})))};
    return Assemble(jar, jar.Body(kFur).Add(Metal(jar.Rim(), kPaleGold)).Add(KittyFace(jar.radius)), lid.Add(ears),
                    0xC0A0F8, LidPose::Lifted);
}

// The string names the model and, under icons/, its picture. Nothing is built here; the function
// waits until the recipe runs.
const ContainerRecipe kLipstickTube("lipstick_tube", LipstickTube);
const ContainerRecipe kLipHeart("lip_heart", LipHeart);
const ContainerRecipe kEyePalette("eye_palette", EyePalette);
const ContainerRecipe kEyeStar("eye_star", EyeStar);
const ContainerRecipe kBlushCompact("blush_compact", BlushCompact);
const ContainerRecipe kBlushFlower("blush_flower", BlushFlower);
const ContainerRecipe kMaskJar("mask_jar", MaskJar);
const ContainerRecipe kMaskKitty("mask_kitty", MaskKitty);

}  // namespace
}  // namespace art::toy
