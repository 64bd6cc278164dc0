// How the mix and all that goes into it or comes out of it take the light.
#include "Lighting"

#ifdef FRAGMENT
uniform sampler2D _FleckTex;

const vec3 kToWindow = normalize(vec3(-0.36, 0.85, 0.38));

// Rises and falls between 0 and 1 once for each unit of `phase`.
float Pulse(float phase) { return smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0)); }

// How brightly the glitter at `uv` twinkles.
float Flecks(vec2 uv) {
    vec2 fleck = texture(_FleckTex, uv).rg;
    return fleck.r * (0.35 + 0.9 * Pulse(fleck.g * 3.0 + uTime * 0.8));
}

// Lit, in linear colour. A metallic surface mirrors the window in its own hue.
vec3 Wet(vec3 albedo, vec3 normal, vec3 toEye, vec2 seen, float gloss, float metallic) {
    float mirrored = dot(reflect(-toEye, normal), kToWindow);
    float window = 0.4 * gloss * gloss * smoothstep(0.76 + 0.2 * gloss, 0.975, mirrored);
    float shine = window + seen.y * Highlight(dot(normal, Halfway(toEye)), gloss, 1.0);
    albedo *= 1.0 + metallic * 0.5 * max(mirrored, -0.1);
    return Diffuse(albedo, normal, toEye, seen) + shine * mix(vec3(1.0), Hue(albedo), 0.15 + 0.5 * metallic);
}
#endif
