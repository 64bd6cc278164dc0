// A client's face without its make-up: see docs/clients.md. The maps come from art/recipes/clients/face_maps.cpp.
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec3 vSkin;
VARYING vec2 vSeen;
VARYING vec2 vUv;
VARYING vec3 vEdges;  // How far above the opening of the eye or mouth, how far below it, and the liner's thickness.

uniform sampler2D _MarkingsTex;  // Creases, lips, brows, painted highlights.
uniform sampler2D _EdgesTex;     // vEdges for each expression, side by side.
uniform sampler2D _IrisTex;
uniform vec4 _BrowColorLinear;
uniform vec4 _Expression;  // Pout, delight and dismay.
uniform vec4 _Eyes;        // How far the left and the right eye are closed, and where both look, in iris radii.
uniform float _Gloss;

const float kMapReach = 1.28;
const float kMidFace = -0.4;  // Eyes lie above and the mouth below.

vec2 FacePoint(vec2 uv) { return (uv * 2.0 - 1.0) * kMapReach; }

#ifdef VERTEX
vec3 EdgesOf(float expression) {
    const float kExpressionCount = 5.0, kEdgeScale = 0.08;
    vec2 uv = vec2((clamp(aUv.x, 0.01, 0.99) + expression) / kExpressionCount, aUv.y);
    vec3 stored = textureLod(_EdgesTex, uv, 0.0).rgb * 2.0 - 1.0;
    return kEdgeScale * stored / (1.001 - abs(stored));
}

void PassOnFeatures() {
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    vSkin = aColor.rgb;
    vSeen = aLight;
    vUv = aUv;
    gl_Position = ToClip(position);

    vec2 point = FacePoint(aUv);
    vec3 edges = EdgesOf(0.0) * (1.0 - dot(_Expression.xyz, vec3(1.0))) +
                 mat3(EdgesOf(2.0), EdgesOf(3.0), EdgesOf(4.0)) * _Expression.xyz;
    vEdges = mix(edges, EdgesOf(1.0), step(kMidFace, point.y) * (point.x < 0.0 ? _Eyes.x : _Eyes.y));
}
#else
// Linear colours; all but the first three multiply what is under them.
const vec3 kInk = vec3(0.019, 0.004, 0.006);
const vec3 kThroat = vec3(0.106, 0.004, 0.015);
const vec3 kTongue = vec3(0.72, 0.11, 0.15);
const vec3 kCrease = vec3(0.32, 0.087, 0.078);
const vec3 kSocket = vec3(0.88, 0.71, 0.67);
const vec3 kBareLip = vec3(0.89, 0.44, 0.51);
const vec3 kUpperLip = vec3(0.85, 0.74, 0.77);
const vec3 kLipLine = vec3(0.67, 0.47, 0.55);
const vec3 kEyeCorner = vec3(0.80, 0.63, 0.66);
const vec3 kUnderLid = vec3(0.36, 0.30, 0.39);
const vec3 kUnderLip = vec3(0.69, 0.49, 0.50);

const vec2 kIrisCenter = vec2(0.432, -0.062);
const float kIrisRadius = 0.166;
const float kIrisMapReach = 1.25;

struct Face {
    vec3 albedo;
    vec3 normal;
    float gloss;
    vec3 shine;
    vec4 markings;
    vec2 point;
    float isEye;
    float outside;    // Distance from the opening of the eye or mouth.
    float pixelSize;  // In the face's units.
};

Face BareFace() {
    vec2 point = FacePoint(vUv);
    vec4 markings = texture(_MarkingsTex, vUv);
    float isEye = step(kMidFace, point.y);
    // Closed lids meet all along their line, which runs on past the eye; the liner ends where the eye does.
    float outside = max(max(vEdges.x, vEdges.y), isEye > 0.5 ? -2.0 * vEdges.z : -1.0);
    return Face(vSkin, normalize(vNormal), mix(_Gloss, 0.45, markings.g), vec3(0.14 * markings.a), markings, point,
                isEye, outside, max(abs(dFdx(point.x)), 0.002));
}

float Inside(Face face, float distance) { return Saturate(0.5 - distance / (1.3 * face.pixelSize)); }
float Falloff(float distance, float reach) {
    float nearness = Saturate(1.0 - distance * (1.0 / reach));
    return nearness * nearness;
}

// Where skin shows above the eye, as opposed to below it.
float OnEyelid(Face face) { return Inside(face, min(vEdges.y, -vEdges.x)); }

// Creases and hollows darken skin and make-up alike. `lipstick` hides the lips' own colour.
void AddShading(inout Face face, float lipstick) {
    float lips = face.markings.g;
    float closed = face.isEye * step(-0.2, face.point.y) * (face.point.x < 0.0 ? _Eyes.x : _Eyes.y);
    face.albedo *= mix(vec3(1.0), kCrease, face.markings.r * (1.0 - 0.7 * closed));
    face.albedo *= mix(vec3(1.0), kSocket, face.isEye * Falloff(face.outside, 0.14));
    face.albedo *= mix(vec3(1.0), kBareLip, lips * (1.0 - lipstick));
    face.albedo *= mix(vec3(1.0), kUpperLip, lips * step(vEdges.y, 0.0));
    face.albedo *= mix(vec3(1.0), kLipLine, lips * Falloff(face.outside, 0.045));
}

vec3 Eyeball(Face face) {
    vec2 center = vec2(sign(face.point.x) * kIrisCenter.x - 0.01, kIrisCenter.y);
    vec2 offset = (face.point - center) * (1.0 / kIrisRadius) - _Eyes.zw;
    vec3 color = ToLinear(texture(_IrisTex, offset * (0.5 / kIrisMapReach) + 0.5).rgb);
    color *= mix(vec3(1.0), kEyeCorner, smoothstep(0.15, 0.3, abs(abs(face.point.x) - 0.45)));
    return color * mix(vec3(1.0), kUnderLid, smoothstep(-0.085, 0.0, vEdges.x));
}

vec3 InsideMouth(Face face) {
    const float kToothLength = 0.058;
    float gap = -vEdges.x - vEdges.y;
    float tongue = Saturate((vEdges.y + 0.062 - 1.1 * face.point.x * face.point.x) * 50.0) * Saturate(gap * 20.0 - 1.2);
    float teeth = smoothstep(0.018, 0.034, gap) * Inside(face, -vEdges.x - kToothLength);
    return mix(mix(kThroat, kTongue, tongue), mix(vec3(1.0, 0.96, 0.92), kUnderLip, Falloff(-vEdges.x, 0.025)), teeth);
}

// Draws the brows, eyes and mouth over the make-up, and lights it all.
vec4 Finish(Face face) {
    float opening = Inside(face, face.outside);
    float liner = Inside(face, max(max(vEdges.x - vEdges.z, -vEdges.x - 0.005), vEdges.y - 0.005));
    float lowerLine = face.isEye * Inside(face, max(abs(vEdges.y) - 0.006, vEdges.x)) * Saturate(-60.0 * (vEdges.x + vEdges.y)) *
                      smoothstep(0.1, 0.75, abs(face.point.x));
    float ink = max(liner, lowerLine);

    vec3 albedo = mix(face.albedo, _BrowColorLinear.rgb, face.markings.b);
    albedo = mix(albedo, face.isEye > 0.5 ? Eyeball(face) : InsideMouth(face), opening);
    albedo = mix(albedo, kInk, ink);

    vec3 shine = face.shine + vSeen.y * Highlight(dot(face.normal, Halfway(vToEye)), face.gloss, 0.3);
    vec3 lit = Diffuse(albedo, face.normal, vToEye, vSeen) + albedo * Blood(face.normal, vSeen);
    lit += shine * (1.0 - max(max(opening, ink), face.markings.b));
    // Eyes and teeth carry their own painted light.
    return vec4(Display(mix(lit, albedo * 1.1, 0.8 * opening)), 1.0);
}
#endif
