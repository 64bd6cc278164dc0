// Anti-aliasing after the fact, drawn over a copy of the picture. Most pixels leave after two reads; those on an edge
// are blurred along it.
#include "Picture"

#ifdef FRAGMENT
const float kFaintestEdge = 0.09;
const float kLongestBlur = 3.0;  // Pixels to either side.
const vec3 kBrightness = vec3(0.40, 0.45, 0.15);

vec4 Near(vec2 pixels) { return textureLod(_MainTex, uv + pixels / vec2(textureSize(_MainTex, 0)), 0.0); }

void main() {
    ivec2 last = textureSize(_MainTex, 0) - 1;
    ivec2 here = ivec2(uv * vec2(last + 1));
    vec3 before = texelFetch(_MainTex, max(here - 1, 0), 0).rgb;
    vec3 after = texelFetch(_MainTex, min(here + 1, last), 0).rgb;
    vec3 change = abs(after - before);
    float contrast = max(change.r, max(change.g, change.b));
    if (contrast + fwidth(contrast) < kFaintestEdge) discard;

    vec3 rising = Near(vec2(0.5, 0.5)).rgb - Near(vec2(-0.5, -0.5)).rgb;
    vec3 falling = Near(vec2(0.5, -0.5)).rgb - Near(vec2(-0.5, 0.5)).rgb;
    vec3 dx = rising + falling;
    vec3 dy = rising - falling;
    vec3 strongest = dot(dx, dx) > dot(dy, dy) ? dx : dy;
    vec2 along = vec2(-dot(dy, strongest), dot(dx, strongest));
    along /= max(max(abs(along.x), abs(along.y)), 1e-6);
    along *= min(kLongestBlur, 0.6 / max(min(abs(along.x), abs(along.y)), 1e-3));
    result = 0.5 * (Near(along * 0.6) + Near(along * -0.6));
}
#endif
