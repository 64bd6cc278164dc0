// A decal that darkens what it lies on. _MainTex holds the share of the sky (red) and of the sun (green) that is seen;
// the alpha of _Color fades it.
/*{ "blend": "Multiply", "pass": "Decal" }*/
#include "Vertex"

VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;

const vec3 kSkyShadow = vec3(0.58, 0.42, 0.52);
const vec3 kSunShadow = vec3(0.85, 0.78, 0.82);

void main() {
    vec2 hidden = 1.0 - texture(_MainTex, uv).rg;
    hidden = vec2(hidden.x * sqrt(hidden.x), hidden.y) * _Color.a;
    result = vec4(mix(vec3(1.0), kSkyShadow, hidden.x) * mix(vec3(1.0), kSunShadow, hidden.y), 1.0);
}
#endif
