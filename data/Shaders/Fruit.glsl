// A fruit that is solid all through: its skin, and its flesh on every face that lies inside the skin. Slices keep the
// whole fruit's own space, so each cut shows what really lies there.
/*{ "_Gloss": 0.5, "_Shape": [1, 1, 2] }*/
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vWorld;
VARYING vec3 vInFruit;  // -1..1 from end to end and from side to side.
VARYING vec2 vUv;

uniform vec4 _Shape;  // Half its length along x, its radius, and how blunt its ends are.
uniform float _Gloss;
uniform sampler2D _MainTex;
uniform sampler2D _FleshTex;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vNormal = WorldNormal();
    vInFruit = aPosition / _Shape.xyy;
    vUv = aUv;
    gl_Position = ToClip(vWorld);
}
#endif

#ifdef FRAGMENT
const float kSkinDepth = 0.04;  // More than the flat triangles of the skin sag.
const float kJuiceGlow = 0.22;  // Light that has passed through the flesh.

void main() {
    float girthSquared = max(1.0 - pow(abs(vInFruit.x), _Shape.z), 0.001);
    float isFlesh = step(kSkinDepth, girthSquared - dot(vInFruit.yz, vInFruit.yz));
    vec3 flesh = texture(_FleshTex, 0.5 + 0.5 * vInFruit.zy * inversesqrt(girthSquared)).rgb;
    vec3 albedo = ToLinear(mix(texture(_MainTex, vUv).rgb, flesh, isFlesh));

    // A cut face shares the skin's vertices, and so has no normals of its own.
    vec3 toEye = normalize(uEye - vWorld);
    vec3 facet = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 normal = normalize(mix(vNormal, facet * sign(dot(facet, toEye)), isFlesh));

    vec3 lit = Diffuse(albedo, normal, toEye, vec2(1.0)) + albedo * (kJuiceGlow * isFlesh);
    result = vec4(Display(lit + Highlight(dot(normal, Halfway(toEye)), _Gloss, 1.0 - isFlesh)), 1.0);
}
#endif
