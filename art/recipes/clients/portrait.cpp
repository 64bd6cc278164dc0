/*
 * Paints a client's face fragment by fragment and renders her portrait with it. PaintFace works in
 * layers: make-up, soft shading and brows colour the skin, the eye or mouth then covers it, and
 * liner goes over both. It relies on the signed distances in Edges, which are negative inside an
 * opening, so the larger of the two tells whether a point lies within. Cutout renders the made-up
 * model, and Portrait lays the result over a backdrop.
 */
#include "art/recipes/clients/portrait.h"

#include "art/recipes/clients/face_maps.h"
#include "art/recipes/clients/skeleton.h"

namespace art::clients {
namespace {

constexpr int kPortraitSize = 256;
constexpr float kCrisp = 0.0035f;
const Vec2 kIrisCenter(0.432f, -0.062f);
constexpr float kIrisRadius = 0.166f;

// A factor to multiply by: an amount of 0 gives white, which changes nothing.
Vec3 Stain(std::uint32_t color, float amount) {
    return Lerp(Vec3(1), Linear(color), amount);
}

Vec3 MadeUp(Vec3 skin, const Look::Portrait& colors, const Vec4& regions, const Edges& edges) {
    skin = Lerp(skin, Linear(colors.cheeks), 0.45f * regions.z);
    // A fuller region is darker as well as stronger: 0.5 gives brightness 0.975 at strength 0.4,
    // and 1 gives 0.7 at 0.8. The comparison keeps the colour above the eye's upper edge.
    skin = Lerp(skin, Linear(colors.lids) * Lerp(1.25f, 0.7f, regions.w), 0.8f * regions.w * (edges.above > 0));
    return Lerp(skin, Linear(colors.lips), regions.y);
}

Vec3 EyeColor(Vec2 point, const Edges& edges, std::uint32_t iris) {
    // The place is mirrored but the shift of 0.01 is not, so both eyes glance the same way: x =
    // 0.422 and -0.442.
    const Vec2 center(std::copysign(kIrisCenter.x, point.x) - 0.01f, kIrisCenter.y);
    return ToLinear(Eyeball((point - center) / kIrisRadius, iris)) *
           Stain(0xE6CFD3, SmoothStep(0.15f, 0.3f, std::abs(std::abs(point.x) - 0.45f))) *
           Stain(0xA094A6, SmoothStep(-0.085f, 0, edges.above));
}

Vec3 MouthColor(const Edges& edges) {
    // Minus the sum of the edges is the height of the gap, so teeth show only where the mouth
    // opens by more than 0.018, and down to about 0.058 below the upper lip.
    const float teeth =
        SmoothStep(0.018f, 0.034f, -edges.above - edges.below) * Coverage(-edges.above - 0.058f, kCrisp);
    return Lerp(Linear(0x5C1526), Linear(0xFFFAF5) * Stain(0xD8B8BA, SmoothStep(-0.016f, 0, edges.above)), teeth);
}

void PaintFace(Fragment& fragment, const Look& look, const Expression& expression) {
    const Vec2 point = FacePoint(fragment.at.uv);
    // The same pair of edges serves eyes and mouth; the height on the face decides which is meant.
    const bool isEye = point.y > kMidFace;
    const Vec4 markings = Markings(point);
    const Edges edges = expression.EdgesAt(point);
    const float outside = std::max(edges.above, edges.below);

    Vec3 albedo = MadeUp(fragment.albedo, look.portrait, Regions(point), edges) * Stain(0x985450, markings.x);
    albedo *= Stain(0xEBC8C0, 0.7f * isEye * Bell(std::max(outside, -2 * edges.liner), 0.06f));
    albedo *= Stain(0xDCC0C8, 0.55f * markings.y * (edges.below < 0)) *
              Stain(0xC088A0, 0.7f * markings.y * Bell(outside, 0.018f));
    albedo = Lerp(albedo, Linear(look.brows), markings.z);

    const float opening = Coverage(outside, kCrisp);
    const float liner =
        Coverage(std::max({edges.above - edges.liner, -edges.above - 0.005f, edges.below - 0.005f}), kCrisp);
    const float lowerLine = isEye * SmoothStep(0, -0.012f, edges.above + edges.below) * (edges.above < 0) *
                            Coverage(std::abs(edges.below) - 0.006f, 0.006f) *
                            SmoothStep(0.15f, 0.7f, std::abs(point.x));
    albedo = Lerp(albedo, isEye ? EyeColor(point, edges, look.iris) : MouthColor(edges), opening);
    fragment.albedo = Lerp(albedo, Linear(kInk), std::max(liner, lowerLine));
    fragment.gloss = Lerp(fragment.gloss, 0.95f, markings.y) * (1 - std::max({opening, liner, markings.z}));
    fragment.hotspot = 0.25f;
    fragment.shine += markings.w * (0.14f + 0.55f * markings.y);
    fragment.selfLit = 0.8f * opening;
}

}  // namespace

SurfaceShader PortraitFace(const Look& look, const Expression& expression) {
    // Captures by reference, so look and expression must live until rendering is done.
    return [&](const Node& node, Fragment& fragment) {
        if (node.material.shader == Shader::Face) PaintFace(fragment, look, expression);
    };
}

Image Cutout(Model client, const Look& look) {
    client.Pose(kHeadBone, About(kHeadJoint, TurnZ(-5) * TurnY(-4)));
    return RenderModel(client, {.eye = {0.08f, 0.3f, -15},
                                .target = {0.08f, -0.04f, 0},
                                .fieldOfView = 16.6f,
                                .width = kPortraitSize,
                                .height = kPortraitSize,
                                .sun = kClientSun,
                                .surface = PortraitFace(look, Smile())});
}

Image Portrait(const Image& cutout, const Look& look) {
    const Vec3 pastel = Srgb(look.portrait.backdrop);
    return Image(cutout).Paint([&](Vec2 uv, Vec4& pixel) {
        const float fromMiddle = Distance(uv, {0.5f, 0.55f});
        const Vec3 halo = Lerp(pastel, Vec3(1), 0.45f * SmoothStep(0.55f, 0.2f, fromMiddle));
        // Squaring darkens the pastel towards the corners: a channel of 0.8 becomes 0.64, and
        // mixing in half of that gives 0.72. The alpha of 1 makes the picture opaque.
        pixel = Over(pixel, {Lerp(halo, pastel * pastel, 0.5f * SmoothStep(0.4f, 0.75f, fromMiddle)), 1});
    });
}

}  // namespace art::clients
