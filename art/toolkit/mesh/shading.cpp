/*
 * Computes the colour of one surface point from its material, the sun and the direction to the
 * eye. MakeFragment gathers the linear albedo; the caller may change the fragment before passing
 * it to Shade, which picks a lighting model by shader. Highlights collect in `shine`, apart from
 * the diffuse light, and are added before Display eases the sum into sRGB. In a vertex's light, x
 * dims what comes from the sky and y what comes from the sun.
 */
#include "art/toolkit/mesh/shading.h"

namespace art {
namespace {

const Vec3 kSunColor(0.70f, 0.66f, 0.62f);
const Vec3 kSkyColor(0.52f, 0.52f, 0.58f);
const Vec3 kGroundColor(0.52f, 0.42f, 0.45f);
const Vec3 kRimColor(1, 0.90f, 0.88f);
const Vec3 kCreviceColor(0.42f, 0.30f, 0.34f);
const Vec3 kBloodColor(0.20f, 0.025f, 0.02f);
const Vec3 kSkyShadowColor(0.58f, 0.42f, 0.52f);
const Vec3 kSunShadowColor(0.85f, 0.78f, 0.82f);
constexpr float kShoulder = 0.8f;  ///< Brighter light is eased towards white.

struct View {
    Vec3 toEye;
    Vec3 sun;
    // Must stay below the two directions, since members are initialised in the order of their
    // declaration.
    Vec3 halfway = Normalize(toEye + sun);
};

// The curve leaves the shoulder with slope 1, so no edge shows. Linear 1.3 is 0.5 over and becomes
// 0.8 + 0.5 / 3 = 0.97; 1.8 reaches 1, and the rest is cut off.
Vec3 Display(const Vec3& linear) {
    const Vec3 over = glm::max(linear - kShoulder, 0.0f);
    return glm::min(ToSrgb(glm::min(linear, kShoulder) + over / (1.0f + 4.0f * over)), 1.0f);
}

Vec4 MainTexel(const Material& material, const Vec2& uv, const Vec4& fallback = Vec4(1)) {
    const auto found = material.textures.find(kMainTexture);
    return found == material.textures.end() ? fallback : found->second->Sample(uv);
}

/// Shadows take on the surface's own hue instead of going grey.
Vec3 Hue(const Vec3& albedo) {
    // Scales the largest channel to 1: (0.4, 0.2, 0.1) gives (1, 0.5, 0.25). The floor keeps black
    // from dividing by zero.
    return albedo / std::max({albedo.x, albedo.y, albedo.z, 0.001f});
}

Vec3 Diffuse(const Fragment& fragment, const View& view, bool isSkin) {
    const Vec3& normal = fragment.at.normal;
    const float sky = fragment.at.light.x;
    const Vec3 hue = Hue(fragment.albedo);
    // Sunlight wraps past the edge of the lit side: a surface at right angles to the sun still
    // gets 0.35 / 1.35 = 0.26, and it ends at a cosine of -0.35. Full shadow leaves a fifth.
    const float wrap = Clamp01((Dot(normal, view.sun) + 0.35f) / 1.35f) * Lerp(0.2f, 1, fragment.at.light.y);
    const Vec3 fill = Lerp(kGroundColor, kSkyColor, normal.y * 0.5f + 0.5f) * Lerp(hue * kCreviceColor, Vec3(1), sky);
    // Reddens skin where the sun is weak but the sky is open, so not in deep creases.
    const Vec3 blood = isSkin ? kBloodColor * ((1 - wrap) * sky) : Vec3();

    const float grazing = 1 - Clamp01(Dot(normal, view.toEye));
    const float rim = grazing * grazing * grazing * sky * sky * (0.10f + 0.45f * Clamp01(Dot(normal, {0.8f, 0.6f, 0})));
    return fragment.albedo * (kSunColor * wrap + fill + blood) + kRimColor * Lerp(hue, Vec3(1), 0.35f) * rim;
}

float Highlight(const Fragment& fragment, const View& view) {
    const float spot = Clamp01(Dot(fragment.at.normal, view.halfway));
    // Fades in from about 12 to 7 degrees off the halfway direction. With the factor below, this
    // part grows with the cube of the gloss, so dull surfaces barely show it.
    const float sharp = 0.8f * fragment.gloss * fragment.gloss * SmoothStep(0.978f, 0.992f, spot) * fragment.hotspot;
    return fragment.at.light.y * fragment.gloss * (0.14f * std::pow(spot, 24.0f) + sharp);
}

void AddStrands(Fragment& fragment, const Material& material, const View& view) {
    const Vertex& at = fragment.at;
    // Reads the texture along a single line of v, so streaks run unbroken along the hair. Without
    // a texture the fallback makes `strand` 0.
    const float strand = MainTexel(material, {at.uv.x, 0.5f}, Vec4(0.5f)).x - 0.5f;
    const Vec3 tone = fragment.albedo / (1 + 2 * LengthSquared(fragment.albedo));  // Pale hair would burn out.
    const float along = Dot(Normalize(Normalize(at.tangent) + at.normal * (0.10f + 0.30f * strand)), view.halfway);
    // The squared sine of the angle between strand and halfway direction: brightest where they are
    // at right angles. Tilting the tangent by `strand` above shifts the band from streak to
    // streak.
    const float band = Clamp01(1 - along * along);
    const Vec3 narrow = std::pow(band, 60.0f) * (0.8f + strand) * (Vec3(0.10f, 0.075f, 0.06f) + 1.15f * tone);
    const Vec3 wide = std::pow(band, 8.0f) * 0.35f * tone;
    fragment.shine +=
        (narrow + wide) * (fragment.gloss * at.light.x * at.light.y * Clamp01(Dot(at.normal, view.halfway)));
    fragment.albedo *= 1 + 0.5f * strand;
    // Keeps the Highlight call that follows in Shade from adding a round spot to the hair. The
    // gloss has to be used up before this.
    fragment.gloss = 0;
}

float WindowGleam(const Fragment& fragment, const View& view) {
    const Vec3 toWindow = Normalize(Vec3(-0.42f, 0.88f, 0.2f));
    return 0.38f * SmoothStep(0.91f, 0.95f, Dot(glm::reflect(-view.toEye, fragment.at.normal), toWindow));
}

Vec3 MetalColor(const Fragment& fragment, const View& view) {
    const Vec3 mirrored = glm::reflect(-view.toEye, fragment.at.normal);
    // Stripes that depend on the mirrored direction stand in for a reflected room; the dark ones
    // keep the metal's hue and the bright ones are neutral.
    const float band = SmoothStep(-0.6f, 0.7f, std::sin(mirrored.x * 3.2f + mirrored.y * 1.6f + 3));
    return fragment.albedo * Lerp(Hue(fragment.albedo) * 0.5f, Vec3(1.35f), band) * (0.5f + 0.5f * fragment.at.light.x);
}

Vec4 GlassColor(const Fragment& fragment, const View& view) {
    const Vec3& normal = fragment.at.normal;
    const float across = Dot(normal, Normalize(Cross(view.toEye, kUp)));
    // Two upright streaks, fixed relative to the viewer. The edges go in from high to low, so
    // SmoothStep has to accept them in that order.
    const float streaks = 0.7f * SmoothStep(0.11f, 0.06f, std::abs(across + 0.58f)) +
                          0.35f * SmoothStep(0.05f, 0.02f, std::abs(across - 0.72f));
    const float gleam = Clamp01(streaks * SmoothStep(0.7f, 0.3f, std::abs(normal.y)) + fragment.shine.x);
    const float grazing = 1 - std::abs(Dot(normal, view.toEye));
    // The opacity multiplies the colour too. Without gleam it is 0.10 facing the eye and 0.85 at
    // the rim.
    return Vec4(Display(Lerp(fragment.albedo, Vec3(1.2f), gleam)), 1) *
           Clamp01(0.10f + 0.75f * grazing * grazing + gleam);
}

Vec4 ShadowColor(const Vec2& seen) {
    // A texel of (1, 1) gives white, which leaves the screen as it is when multiplied.
    const Vec3 fromSky = Lerp(Vec3(1), kSkyShadowColor, std::pow(Clamp01(1 - seen.x), 1.5f));
    return {fromSky * Lerp(kSunShadowColor, Vec3(1), seen.y), 1};
}

}  // namespace

Fragment MakeFragment(const Vertex& at, const Material& material) {
    Fragment fragment{.at = at, .albedo = at.color, .gloss = material.gloss};
    if (material.tint != Vec3(1)) fragment.albedo *= ToLinear(material.tint);
    if (material.shader == Shader::Painted || material.shader == Shader::Liquid || material.shader == Shader::Unlit) {
        fragment.albedo *= ToLinear(MainTexel(material, at.uv));
    }
    return fragment;
}

Vec4 Shade(Fragment fragment, const Material& material, const Vec3& toEye, const Vec3& sun) {
    const View view{toEye, sun};
    const Shader shader = material.shader;
    if (shader == Shader::Shadow) return ShadowColor(MainTexel(material, fragment.at.uv));
    // Skips Display, whose shoulder would dull bright texture colours.
    if (shader == Shader::Unlit) return {ToSrgb(glm::min(fragment.albedo, 1.0f)), 1};
    if (shader == Shader::Hair) AddStrands(fragment, material, view);
    if (shader == Shader::Liquid) fragment.shine += WindowGleam(fragment, view);
    // Comes before the branch for glass, because GlassColor turns the shine into opacity.
    fragment.shine += Highlight(fragment, view);
    if (shader == Shader::Glass) return GlassColor(fragment, view);

    const bool isSkin = shader == Shader::Skin || shader == Shader::Face;
    const Vec3 lit = shader == Shader::Metal ? MetalColor(fragment, view) : Diffuse(fragment, view, isSkin);
    // At `selfLit` 1 neither light nor shine is left, just the albedo made a tenth brighter.
    return {Display(Lerp(lit + fragment.shine, fragment.albedo * 1.1f, fragment.selfLit)), 1};
}

}  // namespace art
