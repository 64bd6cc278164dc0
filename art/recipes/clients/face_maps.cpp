/*
 * Paints the textures of the face by evaluating a function at the face point under each pixel.
 * Markings and Regions each pack four layers into one colour: they mirror the point onto the +x
 * half for what is symmetric and hand on the raw point for what is not. The curves come from the
 * resting Mouth and from the expressions, so the paint follows the same shapes as the sculpted
 * head. One recipe saves the markings, the edges of the expressions and an iris for each look; the
 * other saves the make-up regions, together and one by one.
 */
#include "art/recipes/clients/face_maps.h"

#include "art/baker/recipe.h"
#include "art/recipes/clients/look.h"

namespace art::clients {
namespace {

constexpr int kMarkingsSize = 768;
constexpr int kMaskSize = 512;
constexpr int kEdgesSize = 192;
constexpr int kIrisSize = 160;
// The Face shader knows these two as well.
constexpr float kIrisMapReach = 1.25f;  ///< Iris radii.
constexpr float kEdgeScale = 0.08f;     ///< The distance that takes up half of a channel's range.

// The box spares points elsewhere the search along a curve. Whatever is drawn inside it has to
// fade out before its border, or it would end in a straight cut.
bool IsNearEye(Vec2 q) {
    return q.x > 0.05f && q.x < 1 && q.y > -0.3f && q.y < 0.6f;
}

float Creases(Vec2 q) {
    static const Path fold = Bezier({0.205f, -0.05f}, {0.28f, 0.185f}, {0.57f, 0.225f}, {0.715f, 0.04f});
    static const Path underNose = Bezier({0, -0.508f}, {0.06f, -0.5f}, {0.19f, -0.5f}, {0.125f, -0.385f}, 10);
    if (q.y > -0.2f) {
        if (!IsNearEye(q)) return 0;
        const PathPoint lid = Nearest(q, fold);
        // The fold is soft on its positive side and three times as sharp on the other; the sine
        // lets it fade out at both ends of the curve.
        return 0.38f * Bell(lid.distance, lid.side > 0 ? 0.024f : 0.008f) * std::sin(lid.t * kPi);
    }
    const Mouth mouth;
    const Vec2 corner(mouth.halfWidth + 0.004f, mouth.height + mouth.cornerLift + 0.004f);
    const PathPoint nose = Nearest(q, underNose);
    const float nostril = 0.7f * Bell({q.x, q.y - 0.25f * (q.x - 0.07f)}, {0.066f, -0.482f}, {0.028f, 0.013f});
    const float wing = 0.32f * Bell(nose.distance, nose.side > 0 ? 0.034f : 0.014f) * SmoothStep(1.05f, 0.55f, nose.t);
    const float dimple = 0.38f * Bell({q.x + 0.7f * (q.y - corner.y), q.y}, corner, {0.02f, 0.026f});
    const float underLip = 0.2f * Bell(q, {0, mouth.height - 0.205f}, {0.15f, 0.035f});
    return nostril + wing + dimple + underLip;
}

float Brow(Vec2 q) {
    static const Path brow = Bezier({0.205f, 0.305f}, {0.38f, 0.385f}, {0.58f, 0.4f}, {0.745f, 0.25f});
    if (!IsNearEye(q)) return 0;
    const PathPoint at = Nearest(q, brow);
    const float settled = SmoothStep(0, 0.25f, at.t);
    // To either side this gives 0.033 at the inner end, about 0.039 a quarter of the way along and
    // 0.005 at the tip.
    const float halfWidth = 0.041f * (1 - 0.88f * std::pow(at.t, 2.2f)) * Lerp(0.8f, 1, settled);
    const float hairs = Noise((std::copysign(at.distance, at.side) - 0.1f * at.t) * 150 + 90);
    return Coverage(at.distance - halfWidth, Lerp(0.011f, 0.005f, settled)) *
           (Lerp(0.88f, 0.95f, settled) + 0.05f * hairs);
}

/// Frontal light would leave the nose and lips flat. The light comes from the left, so these are not mirrored.
float Gleam(Vec2 p) {
    const LipHeights lips = Mouth().At(p.x);
    const float onLip = Bell(p.y - Lerp(lips.lower, lips.bottom, 0.45f), 0.013f) *
                        (Bell(p.x + 0.06f, 0.055f) + 0.5f * Bell(p.x - 0.06f, 0.025f));
    const float onNose = 0.8f * Bell(p, {-0.022f, -0.375f}, {0.03f, 0.024f});
    // Shifting before mirroring keeps a pair of cheek lights but moves both by 0.04 towards -x, to
    // x 0.46 and -0.54.
    return onLip + onNose + 0.35f * Bell(Mirrored(p + Vec2(0.04f, 0)), {0.5f, -0.35f}, {0.1f, 0.05f});
}

/// Ripples in its thickness catch the light as the marks of a spatula would.
float MaskRegion(Vec2 p) {
    const Vec2 q = Mirrored(p);
    const float width = 0.87f * (1 - 0.26f * Square(SmoothStep(0, -1.3f, q.y)));
    // Length minus 1 is a ratio, so each shape multiplies it by roughly its own radius to come
    // near a distance, which SmoothMax and Coverage can then compare.
    const float oval = (Length(Vec2(q.x / width, (q.y + 0.2f) / 0.88f)) - 1) * 0.8f;
    const float eyeHole = (Length((q - Vec2(0.46f, -0.05f)) / Vec2(0.31f, 0.235f)) - 1) * 0.3f;
    const float mouthHole = (Length((q - Vec2(0, Mouth().height - 0.02f)) / Vec2(0.38f, 0.18f)) - 1) * 0.2f;
    // Eleven whole waves go round, so the outline meets itself where the angle jumps from 180 to
    // -180 degrees.
    const float scallops = 0.012f * std::sin(std::atan2(p.y, p.x) * 11);
    const float edge = SmoothMax(oval + scallops, -std::min(eyeHole, mouthHole), 0.1f);
    return Coverage(edge, 0.03f) * (0.82f + 0.18f * Noise(Distance(q, {0.47f, 0.1f}) * 15 + p.x * 3 + 9));
}

/// Takes in the opening of the eye, which is lid whenever she closes it.
float LidRegion(Vec2 q) {
    if (!IsNearEye(q)) return 0;
    const PathPoint lid = Nearest(q, Smile().upperLid);
    const Edges closed = EyesClosed().EdgesAt(q);
    const float reach = Lerp(0.08f, 0.22f, SmoothStep(0, 0.75f, lid.t));
    const float overLid = lid.side > 0 ? SmoothStep(reach, reach * 0.25f, lid.distance) : 1;
    const float outerEdge = SmoothStep(0.05f, -0.06f, 0.6f * (q.x - 0.74f) - (q.y + 0.07f));
    // A product keeps just what every limit allows. The last one stops the region 0.02 below the
    // upper edge of the closed eye, not at the open lid.
    return overLid * outerEdge * SmoothStep(0.1f, 0.46f, q.x - 0.25f * q.y) * SmoothStep(-0.02f, 0, closed.above);
}

/// One square for each expression, side by side. Distances near zero get most of a channel's steps.
Image EdgesMap() {
    const int count = Expressions().size();
    return Image(kEdgesSize * count, kEdgesSize).Paint([&](Vec2 uv, Vec4& pixel) {
        // With five expressions, uv.x 0.5 becomes 2.5: square 2, half way across, which is the
        // middle of the face.
        const int index = static_cast<int>(uv.x * count);
        const Edges edges = Expressions()[index].EdgesAt(FacePoint({uv.x * count - index, uv.y}));
        const Vec3 distances(edges.above, edges.below, edges.liner);
        // An edge itself is stored as 0.5, a distance of 0.08 as 0.75 and one of 0.24 as 0.875;
        // negative distances mirror this below 0.5, so the sign survives.
        pixel = {0.5f + 0.5f * distances / (glm::abs(distances) + kEdgeScale), 1};
    });
}

const Recipe kFaceMaps("face", [](const Output& out) {
    SavePicture(out, "face/markings", FaceMap(kMarkingsSize, Markings), {.bleed = false});
    // Smaller mipmap levels would average neighbouring squares, which belong to different
    // expressions.
    SavePicture(out, "face/edges", EdgesMap(), {.mipmaps = false});
    for (const Look& look : Looks()) {
        const auto paint = [&](Vec2 uv, Vec4& pixel) {
            pixel = {Eyeball((uv * 2.0f - 1.0f) * kIrisMapReach, look.iris), 1};
        };
        // FaceMaterial in head.cpp builds the same name from the look, so the two have to change
        // together.
        SavePicture(out, "face/iris_" + look.name, Image(kIrisSize, kIrisSize).Paint(paint));
    }
});

const Recipe kMasks("masks", [](const Output& out) {
    const Image all = FaceMap(kMaskSize, Regions);
    const auto save = [&](const std::string& name, const Vec4& channels) {
        SavePicture(out, "masks/" + name, Image(all).Paint([&](Vec2, Vec4& pixel) { pixel *= channels; }),
                    {.bleed = false});
    };
    save("all", Vec4(1));
    save("face", {1, 0, 0, 0});
    save("lips", {0, 1, 0, 0});
    save("cheeks", {0, 0, 1, 0});
    save("eyes", {0, 0, 0, 1});
});

}  // namespace

Vec4 Markings(Vec2 point) {
    const Vec2 q = Mirrored(point);
    return {Creases(q), Coverage(Mouth().Outline(q), 0.007f), Brow(q), Gleam(point)};
}

Vec4 Regions(Vec2 point) {
    const Vec2 q = Mirrored(point);
    const float cheek = Bell({q.x, q.y - 0.25f * (q.x - 0.56f)}, {0.56f, -0.44f}, {0.24f, 0.17f});
    return {MaskRegion(point), Coverage(Mouth().Outline(q), 0.006f), cheek, LidRegion(q)};
}

Vec3 Eyeball(Vec2 offset, std::uint32_t iris) {
    const float radius = Length(offset);
    const Vec3 hue = Srgb(iris);
    const float fibres = 0.88f + 0.24f * Noise(std::atan2(offset.y, offset.x) * 11 + 40);
    const float glow = Bell(radius - 0.68f, 0.17f) * SmoothStep(0, -0.7f, offset.y - 0.3f * offset.x);
    // From here on each layer covers the ones before. The white hides what lies beyond radius 1,
    // and the highlights come last because the larger one, 0.47 from the middle, lies across the
    // rim of the pupil.
    Vec3 color = hue * Lerp(0.5f, 1.05f, SmoothStep(0.6f, -0.5f, offset.y)) * fibres;
    color += (hue * 0.45f + Vec3(0.13f, 0.12f, 0.04f)) * glow;
    color = Lerp(color, hue * 0.22f, SmoothStep(0.78f, 0.99f, radius));
    color = Lerp(color, Srgb(0x160C14), SmoothStep(0.56f, 0.5f, radius));
    color = Lerp(color, Srgb(0xFFFCFA), SmoothStep(0.975f, 1.025f, radius));
    color = Lerp(color, Vec3(1), SmoothStep(0.225f, 0.185f, Distance(offset, {-0.38f, 0.28f})));
    return Lerp(color, Vec3(1), 0.75f * SmoothStep(0.12f, 0.07f, Distance(offset, {0.45f, -0.36f})));
}

Image FaceMap(int size, const std::function<Vec4(Vec2)>& paint) {
    return Image(size, size).Paint([&](Vec2 uv, Vec4& pixel) { pixel = paint(FacePoint(uv)); });
}

}  // namespace art::clients
