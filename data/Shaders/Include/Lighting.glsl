// The game's light: a soft sun, a sky, a warm bounce from below and a rim. All of it in linear colour.
#include "Vertex"

uniform float _ClientLight;  // 0 is the sun over the table, 1 the lower one that flatters a face.

const vec3 kTableSun = normalize(vec3(-0.52, 0.74, -0.48));
const vec3 kClientSun = normalize(vec3(-0.48, 0.50, -0.74));
const vec3 kSunColor = vec3(0.70, 0.66, 0.62);
const vec3 kSkyColor = vec3(0.52, 0.52, 0.58);
const vec3 kGroundColor = vec3(0.52, 0.42, 0.45);
const vec3 kRimColor = vec3(1.0, 0.90, 0.88);
const vec3 kCreviceColor = vec3(0.42, 0.30, 0.34);
const vec3 kBloodColor = vec3(0.20, 0.025, 0.02);
const float kShoulder = 0.8;  // Brighter light is eased towards white.

vec3 ToSun() { return mix(kTableSun, kClientSun, _ClientLight); }

// Gamma 2.2 both ways, to within about one step in 255. `pow` costs a software renderer several times as much.
vec3 ToLinear(vec3 c) { return c * c * (0.629 + c * (0.578 - 0.207 * c)); }
vec3 ToSrgb(vec3 c) {
    vec3 root = sqrt(max(c, 0.0));
    return root * (1.228 + root * (-0.415 + root * 0.187));
}

vec3 Display(vec3 c) {
    vec3 over = max(c - kShoulder, 0.0);
    return ToSrgb(min(c, kShoulder) + over / (1.0 + 4.0 * over));
}

// Shadows take on the surface's own hue instead of going grey.
vec3 Hue(vec3 albedo) { return albedo * (1.0 / max(max(albedo.r, albedo.g), max(albedo.b, 0.001))); }

// `seen` is the baked share of the sky and of the sun.
float Sunlight(vec3 normal, vec2 seen) { return Saturate((dot(normal, ToSun()) + 0.35) / 1.35) * mix(0.2, 1.0, seen.y); }

// The light that falls on a surface; its albedo multiplies this.
vec3 Irradiance(vec3 hue, vec3 normal, vec2 seen) {
    vec3 fill = mix(kGroundColor, kSkyColor, normal.y * 0.5 + 0.5) * mix(hue * kCreviceColor, vec3(1.0), seen.x);
    return kSunColor * Sunlight(normal, seen) + fill;
}

// What skin adds to the irradiance.
vec3 Blood(vec3 normal, vec2 seen) { return kBloodColor * ((1.0 - Sunlight(normal, seen)) * seen.x); }

vec3 Rim(vec3 hue, vec3 normal, vec3 toEye, vec2 seen) {
    float grazing = 1.0 - Saturate(dot(normal, toEye));
    float side = 0.10 + 0.45 * Saturate(dot(normal.xy, vec2(0.8, 0.6)));
    return kRimColor * mix(hue, vec3(1.0), 0.35) * (grazing * grazing * grazing * seen.x * seen.x * side);
}

vec3 Diffuse(vec3 albedo, vec3 normal, vec3 toEye, vec2 seen) {
    vec3 hue = Hue(albedo);
    return albedo * Irradiance(hue, normal, seen) + Rim(hue, normal, toEye, seen);
}

// A broad sheen and, scaled by `hotspot`, a crisp spot. `facing` is the normal dotted with the halfway vector.
float Highlight(float facing, float gloss, float hotspot) {
    float cube = max(facing * facing * facing, 0.0);
    float sixth = cube * cube;
    float twelfth = sixth * sixth;
    return gloss * (0.14 * twelfth * twelfth + 0.8 * gloss * gloss * smoothstep(0.978, 0.992, facing) * hotspot);
}

vec3 Halfway(vec3 toEye) { return normalize(ToSun() + toEye); }
