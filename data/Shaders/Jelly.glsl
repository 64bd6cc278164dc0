// A jelly mask. _Filler pours it out from the forehead; the red of a vertex marks the rim, and green the inner side.
/*{
    "blend": "Premultiplied", "depthWrite": true, "_Filler": 1, "_DrawnOut": 0,
    "_MainTex": "clients/peel/inclusions", "_Debris": "clients/peel/seeds"
}*/
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vUv;
VARYING vec2 vMarks;
VARYING float vUnpoured;  // How far beyond the edge of what has been poured.
VARYING float vRings;

uniform vec4 _ColorLinear;
uniform float _Filler;
uniform float _DrawnOut;     // Whether its inner side shows what it took from the skin.
uniform sampler2D _MainTex;  // The gleam and the shade of air bubbles, and those traces.
uniform sampler2D _Debris;   // Multiplies it.

#ifdef VERTEX
void main() {
    const vec2 kSpout = vec2(0.5, 0.87);
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    vUv = aUv;
    vMarks = aColor.rg;
    float away = distance(aUv, kSpout);
    vUnpoured = away * (1.0 + 0.07 * sin(19.0 * aUv.x + 7.0 * aUv.y + 2.0 * uTime)) - _Filler * 0.97 + 0.001;
    vRings = sin(42.0 * away - 13.0 * uTime) * (1.0 - _Filler);
    gl_Position = ToClip(position);
}
#else
float Band(float x, float middle, float halfWidth) {
    return 1.0 - smoothstep(0.55 * halfWidth, halfWidth, abs(x - middle));
}

void main() {
    if (vUnpoured > 0.0) discard;
    vec3 normal = normalize(vNormal);
    vec3 inclusions = texture(_MainTex, vUv).rgb;
    vec3 debris = texture(_Debris, vUv).rgb;

    // Light goes through more of it at the rim and where it turns away, and comes out deeper in colour.
    float facing = Saturate(dot(normal, vToEye));
    float rim = max(vMarks.x, Saturate(1.0 + 30.0 * vUnpoured));
    float depth = Saturate(0.75 * rim * rim + 1.1 * (1.0 - facing) * (1.0 - facing) + 0.45 * inclusions.g);
    vec3 tint = _ColorLinear.rgb;
    vec3 color = mix(tint * 0.96 + 0.04, tint * Hue(tint) * 0.8, depth);
    float sun = dot(normal, ToSun());
    color *= 0.72 + 0.36 * sun + 0.1 * vRings;
    color += (tint * 0.5 + 0.12) * rim * Saturate(0.6 - sun);  // What the far rim gathers and lets out.
    color = mix(color, tint * 0.75 + 0.25, 0.6 * vMarks.y * (1.0 - depth));

    float traces = inclusions.b * vMarks.y * _DrawnOut;
    color = mix(color * debris * debris, vec3(1.0, 0.86, 0.55), traces);
    float alpha = max(max(mix(0.8, 0.97, depth), 1.4 - debris.r), traces);

    // A window's reflection, which slides over it as it bends.
    float slide = vUv.y - 0.75 * vUv.x + 0.42 * dot(normal - vToEye, vec3(-0.8, 0.6, 0.3));
    float halfway = dot(normal, Halfway(vToEye));
    float gleam = 0.26 * Band(slide, 0.42, 0.075) + 0.18 * Band(slide, 0.29, 0.022) + 0.14 * Band(slide, -0.25, 0.04);
    gleam = Saturate(gleam * (1.0 - rim) + 0.85 * smoothstep(0.986, 0.994, halfway) + 0.7 * inclusions.r);
    result = mix(vec4(Display(color), 1.0) * min(alpha, 1.0), vec4(1.0), gleam);
}
#endif
