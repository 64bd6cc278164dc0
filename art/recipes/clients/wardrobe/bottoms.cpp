/*
 * Builds what is worn below the waist, as lists of parts that start with the cloth. Skirts come
 * from a Flounce, which hangs a folded sheet round the trunk's outline and can pipe its hem.
 * Trousers come from a distance field swollen round trunk and legs and cut off at the hem.
 * Waistbands, bows and buckles are placed on the same trunk, so they follow any change to its
 * shape.
 */
#include "art/recipes/clients/skeleton.h"
#include "art/recipes/clients/wardrobe/figure.h"
#include "art/recipes/clients/wardrobe/garments.h"
#include "art/recipes/clients/wardrobe/tailoring.h"
#include "art/toolkit/mesh/ornaments.h"
#include "art/toolkit/mesh/sculpt.h"

namespace art::clients {
namespace {

using namespace toy;

constexpr float kEase = 0.07f;  ///< A top tucks in underneath.
constexpr float kFloorLength = kAnkleline - 0.6f;

/// Cloth that lies on the hips and falls from there.
struct Flounce {
    /// `fall` is 0 at the top and 1 at the hem.
    Vec3 Point(float turns, float fall) const {
        // `folds` is a whole number, so the wave ends a full turn where it began and the sheet
        // closes without a step.
        const float wave = std::cos(turns * folds * kTau);
        // This sine is zero where the cosine above peaks: the hem hangs lowest at the crest of a
        // fold and is drawn up midway to the next.
        const float y = Lerp(top, hem + scallop * std::abs(std::sin(turns * folds * kPi)), fall);
        // Below kHipline the outline of the hips is kept, so the cloth hangs from there instead of
        // following the body further down.
        const Vec3 onHips = RoundTrunk(turns, std::max(y, kHipline), kEase);
        // Folds are flat at the top, to fit under a waistband, and reach their full depth at the
        // hem.
        const float out = Spline(spread, fall) + foldDepth * fall * wave;
        return Vec3(onHips.x, y, onHips.z) + Around(turns) * Vec3(1, 0, 0.8f) * out;
    }
    Mesh Sheet(int rows) const {
        // `v` climbs from hem to top. The power crowds the rows towards the waist: halfway up,
        // `fall` is 0.38 and not 0.5.
        return Surface(folds * 6, rows, [&](float u, float v) { return Point(u, std::pow(1 - v, 1.4f)); });
    }
    Mesh Hem(float radius) const {
        // Six steps to a fold, as in Sheet, so that the piping bends with the edge of the cloth.
        return Piping([&](float turns) { return Point(turns, 1); }, radius, folds * 6);
    }

    // Ruffles fills these fields by position, so their order matters.
    float top = kWaistline;
    float hem = 0;
    std::vector<float> spread;  ///< How far it stands off, from the top to the hem.
    int folds = 12;
    float foldDepth = 0.1f;
    float scallop = 0;  ///< How far the hem is drawn up between folds.
};

Mesh Waistband(float halfHeight) {
    // The lift is 0.05 at both edges and 0.13 in the middle. Cloth starts at kEase, 0.07, so the
    // edges sink under it and the middle bulges over it.
    return Surface(28, 4, [=](float u, float v) {
        return RoundTrunk(u, kWaistline - halfHeight * std::cos(v * kPi), kEase - 0.02f + 0.08f * std::sin(v * kPi));
    });
}

Mesh AtWaist(Mesh mesh, float x = 0) {
    // Dropping the normal's height keeps an ornament upright where the trunk slopes.
    const Vec3 place = OnTrunk({x, kWaistline}, 0.17f);
    return mesh.Move(OnSurface(place, SolidNormal(TrunkSolid, place) * Vec3(1, 0, 1)));
}

Part Buckle() {
    return Metal(AtWaist(Ring(0.13f, 0.035f, 14, 5).Move(At({0, 0, 0.03f}) * Upright())));
}

/// `ease` is the room round a leg at each height.
Mesh Trousers(float hem, const std::function<float(float y)>& ease, int triangles) {
    const auto solid = [&](Vec3 point) {
        // Taking the ease off a distance swells the solid by that much.
        const float cloth = SmoothMin(TrunkSolid(point) - kEase, LegSolid(point) - ease(point.y), 0.12f);
        // Negative inside a slot 0.04 wide below -6.3. The next line carves it out, which keeps
        // the trouser legs from fusing between the thighs.
        const float crotch = std::max(std::abs(point.x) - 0.02f, point.y + 6.3f);
        return SmoothMax(SmoothMax(cloth, -crotch, 0.12f), hem - point.y, 0.05f);
    };
    return Sculpt(solid, {-1.3f, hem - 0.1f, -0.8f}, {1.3f, kWaistline, 1}, 0.04f, triangles);
}

}  // namespace

Parts BallSkirt() {
    const Flounce skirt{.hem = kFloorLength, .spread = {0, 0.75f, 1.3f, 1.65f, 1.85f}, .foldDepth = 0.2f};
    // The swags start 0.02 further out than the skirt, so they lie over it. Their hem runs from
    // -7.2 up to -6.8.
    const Flounce swags{
        .hem = -7.2f, .spread = {0.02f, 0.48f, 0.85f, 1.1f}, .folds = 8, .foldDepth = 0.07f, .scallop = 0.4f};
    const Mesh cloth = skirt.Sheet(9).Add(swags.Sheet(7).Paint(Vec3(1.25f)));
    return {Cloth(cloth), Trim(swags.Hem(0.06f).Add(Waistband(0.13f)).Add(AtWaist(Bow(0.55f))))};
}

Parts Ruffles() {
    Mesh cloth, lace = Waistband(0.11f).Add(AtWaist(Bow(0.34f), 0.3f));
    // Each lower tier starts above the hem of the one before and closer to the body, so its raw
    // top edge is hidden: the second begins at -5.3, the first ends at -5.6.
    for (const Flounce& tier : {Flounce{kWaistline, -5.6f, {0, 0.16f, 0.36f}, 11, 0.07f},
                                Flounce{-5.3f, -6.7f, {0.03f, 0.36f, 0.62f}, 13, 0.1f},
                                Flounce{-6.3f, -7.8f, {0.2f, 0.6f, 0.88f}, 14, 0.12f}}) {
        cloth.Add(tier.Sheet(4));
        lace.Add(tier.Hem(0.045f));
    }
    return {Cloth(cloth), Trim(lace)};
}

Parts Pleats() {
    const Flounce skirt{.hem = -7.2f, .spread = {0, 0.16f, 0.58f}, .folds = 18, .foldDepth = 0.09f};
    return {Cloth(skirt.Sheet(7)), Trim(Waistband(0.12f), 0x7A4868), Buckle()};
}

Parts Fishtail() {
    // Below the hips a Flounce keeps their outline, so it takes a negative spread to draw the
    // sheath in towards the knees.
    const Flounce sheath{.hem = -8.7f, .spread = {0, 0.02f, 0.02f, -0.08f, -0.17f}, .folds = 6, .foldDepth = 0};
    // The fin starts inside the sheath, at -8 against a hem of -8.7, and flares out through it.
    const Flounce fin{.top = -8, .hem = kFloorLength, .spread = {-0.2f, 0.35f, 0.85f, 1.2f}, .foldDepth = 0.25f};
    const Flounce peplum{
        .hem = -5.35f, .spread = {0.02f, 0.16f, 0.3f}, .folds = 10, .foldDepth = 0.07f, .scallop = 0.2f};
    const Mesh gold = Waistband(0.08f).Add(AtWaist(PuffyStar(0.24f)));
    return {Cloth(sheath.Sheet(12)), Trim(fin.Sheet(6).Add(peplum.Sheet(4)), 0xC8F6EC), Metal(gold)};
}

Parts Jeans() {
    // The ease is 0.04 down to -8.8 and then widens, to about 0.33 at the hem, which makes the
    // flare.
    const Mesh flares = Trousers(
        kAnkleline - 0.3f, [](float y) { return 0.04f + 0.3f * SmoothStep(-8.8f, -12.5f, y); }, 1800);
    const Mesh pocket =
        Piping([](float t) { return OnTrunk(Vec2(0.8f, -4.5f) + Direction(180 + 80 * t) * Vec2(0.42f, 0.5f), kEase); },
               0.018f, 8);
    const Mesh fly = Piping([](float t) { return OnTrunk({0, Lerp(-4.45f, -5.5f, t)}, kEase); }, 0.015f, 6);
    return {Cloth(flares), Trim(Waistband(0.11f).Add(BothSides(pocket)).Add(fly), kDarkWood), Buckle()};
}

Parts Shorts() {
    constexpr float kHem = -7;
    const Mesh shorts = Trousers(
        kHem, [](float y) { return 0.04f + 0.2f * SmoothStep(-5.4f, -7.4f, y); }, 1100);
    Mesh buttons;
    for (const float y : {-4.7f, -5.0f, -5.3f}) buttons.Add(Ball(OnTrunk({0.34f, y}, kEase + 0.01f), Vec3(0.07f), 7));
    return {Cloth(shorts), Trim(Waistband(0.11f)), Metal(BothSides(buttons))};
}

}  // namespace art::clients
