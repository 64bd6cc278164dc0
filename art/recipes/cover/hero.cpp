// A still life for the cover: a bowl of whipped glitter cream among finished cosmetics.

#include "art/baker/recipe.h"
#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/render.h"
#include "art/toolkit/picture/painter.h"
#include "art/toolkit/props/cosmetics.h"

namespace art::toy {
namespace {

constexpr float kRimHeight = 1.4f;
constexpr float kCreamHeight = 1.85f;
/// Brighter than life, to hold its own against the glowing wall.
constexpr float kExposure = 1.14f;
// Both the baked and the rendered light take this direction, so that they agree.
const Vec3 kSun = Normalize(Vec3(-0.42f, 0.62f, -0.66f));
// Also serves as a mark: Glamorize knows the cream by comparing with it, so a part with an equal
// material would glitter too.
const Material kCreamFinish{Shader::Toy, 0.9f};

Shot HeroShot() {
    return {.eye = {0, 7.4f, -16},
            .target = {0, 1.45f, 0},
            .fieldOfView = 20.6f,
            .width = 1080,
            .height = 1000,
            .sun = kSun,
            .samples = 2};
}

Parts DessertBowl() {
    const Profile wall{{0, 0},     {0.85f, 0},          {0.8f, 0.16f},  {1.3f, 0.45f},
                       {1.52f, 1}, {1.56f, kRimHeight}, {0, kRimHeight}};
    Mesh trim = Ring(1.56f, 0.12f, 72, 16).Move(At({0, kRimHeight, 0}));
    trim.Add(Circled(PuffyHeart(0.15f).Move(At({0, 0.86f, -1.455f}) * TurnX(-19)), 12));
    return {Glazed(Lathe(wall, 72, 3), 0x6CC4FA), Glazed(trim, kCream),
            Glazed(Ball({0, kRimHeight, 0}, {1.48f, 0.08f, 1.48f}, 48), 0xFF6FAA),
            Metal(Ring(0.84f, 0.08f, 48, 10).Move(At({0, 0.08f, 0})))};
}

/// A dollop from a star nozzle: its ridges twist up to a tip that leans over.
Part WhippedCream() {
    constexpr int kRidges = 9;
    constexpr float kTwistTurns = 0.5f;
    const Path outline{{1.2f, -0.1f}, {1.3f, 0.14f}, {1.1f, 0.38f}, {0.66f, 0.57f}, {0.28f, 0.76f}, {0, 1}};
    Mesh cream = Surface(kRidges * 24, 80, [&](float u, float v) {
        const Vec2 level = Spline(outline, v);
        // The added 0.04 rounds the grooves: the ridge runs from 0.2 there to 1.02 on a crest, and
        // the radius from 0.94 to 1.10 of the outline's.
        const float ridge = std::sqrt(Square(std::sin(kPi * kRidges * u)) + 0.04f);
        // The sixth power leaves the lean to the tip: 0.005 halfway along the outline, and 0.3 at
        // its end.
        const Vec3 axis(0.3f * std::pow(v, 6.0f), kRimHeight + kCreamHeight * level.y, 0);
        return axis + Around(u + kTwistTurns * v) * level.x * (0.9f + 0.2f * ridge);
    });
    cream.Paint([](const Vertex& vertex) {
        const Hex stripes[] = {0xFFE0EE, 0xFF4F9A, 0xFF8CC0};
        // Adding kRidges keeps the number positive before the cast, which rounds toward zero. At
        // the seam -0.02 becomes 8.98 and picks stripe 2, as 17.98 does on the other side; nine
        // ridges over three colours close the ring.
        const auto stripe = [&](float ridge) { return Linear(stripes[static_cast<int>(ridge + kRidges) % 3]); };
        const float ridge = vertex.uv.x * kRidges;
        // Blends the two neighbours in a groove, where the number is whole.
        return (stripe(ridge - 0.02f) + stripe(ridge + 0.02f)) / 2.0f;
    });
    return {cream, kCreamFinish};
}

void Glamorize(const Node& node, Fragment& fragment) {
    fragment.albedo *= kExposure;
    if (node.material != kCreamFinish) return;
    const Vec3 p = fragment.at.position * 13.0f;
    const glm::ivec3 cell(glm::floor(p));
    // A speck's radius is at most 0.26, so even with its soft edge it stays inside its cell, whose
    // walls are 0.5 from the centre.
    const float size = 0.26f * Hash(cell.x + 97 * cell.y, cell.z);
    fragment.shine += 0.7f * Coverage(Length(glm::fract(p) - 0.5f) - size, 0.05f);
}

Parts Standing() {
    return DessertBowl()
        .Add(WhippedCream())
        .Add(OpenLipstick(kViolet, kCherry).Moved(At({2.2f, 0, -1.2f}, 1.75f)))
        .Add(Perfume(kLilac).Moved(At({-2.3f, 0, -0.5f}, 1.85f)))
        .Add(CreamPot(kPeach).Moved(At({-1.4f, 0, -2.2f}, 1.6f)))
        .Add(NailPolish(0xFF5C9C).Moved(At({1.3f, 0, -2.3f}, 1.3f)));
}

// The last two make a wand: the heart sits at the rod's upper end and tilts with it by about 32
// degrees.
Parts Floating() {
    return {Glazed(Pillow(StarOutline, 0.45f, 0.2f, 80).Move(At({-1.55f, 3.45f, 0}) * TurnZ(18) * TurnY(-18)), kLemon),
            Glazed(Pillow(HeartOutline, 0.36f, 0.18f, 64).Move(At({-2.4f, 2.7f, 0}) * TurnZ(22)), kCherry),
            Glazed(Pillow(HeartOutline, 0.3f, 0.15f, 64).Move(At({2.5f, 2.85f, 0}) * TurnZ(-20)), kViolet),
            Glazed(Rod({0.6f, 1.7f, 0.5f}, {1.55f, 3.2f, 0.5f}, 0.07f, 0.1f, 20), kLemon),
            Glazed(Pillow(HeartOutline, 0.3f, 0.16f, 64).Move(At({1.62f, 3.31f, 0.5f}) * TurnZ(-32)), kLemon)};
}

Image Render(const Parts& parts, const Shot& shot) {
    Model model;
    model.Add("hero", parts);
    return RenderModel(model, shot);
}

/// Drawn on white, then turned into opacity, so that it can lie on the backdrop's counter.
Image CounterShadow(const Parts& casters) {
    Shot shot = HeroShot();
    shot.background = Vec4(1);
    shot.samples = 1;
    return Render({BakeFloorShadow(casters)}, shot).Paint([](Vec2 uv, Vec4& pixel) {
        // Darkness becomes opacity, so white vanishes, and the last 5 percent at each side fade
        // out to leave no edge.
        pixel = Vec4(Srgb(0x1E6E80), 1.3f * (1 - pixel.g) * SmoothStep(0.5f, 0.45f, std::abs(uv.x - 0.5f)));
    });
}

const Recipe kHero("hero", [](const Output& out) {
    // Kept apart from the floating things, which are lit together with these but cast nothing into
    // the counter's shadow.
    const Parts standing = Standing();
    Parts all = Parts(standing).Add(Floating());
    BakeLight(all, {.sun = kSun, .onFloor = true});
    Shot shot = HeroShot();
    shot.surface = Glamorize;

    flat::Painter painter(Vec2(shot.width, shot.height));
    painter.Stamp(CounterShadow(standing), {}, shot.width).Stamp(Render(all, shot), {}, shot.width);
    // The third number is the glint's size, not a depth.
    for (const Vec3& spot : {Vec3(-120, 160, 40), Vec3(170, 60, 30), Vec3(-40, 370, 34)}) {
        painter.Glint(spot, spot.z);
    }
    SavePicture(out, "hero", painter.Picture());
});

}  // namespace
}  // namespace art::toy
