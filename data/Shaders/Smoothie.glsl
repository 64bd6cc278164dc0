// What is in the blender. The mesh is all the room in the jug, with its origin at the heel on which it tips; this
// draws the part below a level surface, and that surface wherever the mesh's inside shows.
/*{ "cull": "None", "_Level": 0, "_LevelAdjustMul": 1, "_StepVal": 2.5, "_FloorMiddle": [0.74, 0, 0] }*/
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vPlace;  // From the middle of the floor, along the world's axes.
flat VARYING vec4 vFloor;  // That middle in the world, and how far above it the surface lies.

uniform float _Level;
uniform float _LevelAdjustMul;  // The depth at level 1.
uniform vec4 _FloorMiddle;

#ifdef VERTEX
const float kDeepest = 1.95;

void main() {
    vec3 middle = (uObjectToWorld * vec4(_FloorMiddle.xyz, 1.0)).xyz;
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vPlace = position - middle;
    vFloor = vec4(middle, uObjectToWorld[3].y - middle.y + min(_Level * _LevelAdjustMul, kDeepest));
    gl_Position = ToClip(position);
}
#endif

#ifdef FRAGMENT
uniform mat4 uWorldToClip;
uniform vec4 _BaseColorLinear;
uniform vec4 _IngredientColor1Linear;
uniform vec4 _ResultColorLinear;
uniform float _InTime;        // Runs while the motor does.
uniform float _Wobblers;      // The same, more slowly.
uniform float _WobbleAmount;  // 0..1.
uniform float _StepVal;       // From 2.5, in streaks of two colours, to 0, all of one.

const float kEmpty = 0.004;
const float kStreaky = 2.5;

void main() {
    float turn = atan(vPlace.z, vPlace.x);
    float waves = 0.09 * sin(2.0 * turn - 6.0 * _InTime) + 0.045 * sin(3.0 * turn + 23.0 * _Wobblers);
    float below = vFloor.w + waves * _WobbleAmount * Saturate(_Level * 6.0) - vPlace.y;
    if (below < 0.0 || _Level < kEmpty) discard;

    vec3 toEye = normalize(uEye - vFloor.xyz - vPlace);
    float isTop = step(dot(vNormal, toEye), 0.0);
    vec3 place = vPlace + toEye * (isTop * (vFloor.w - vPlace.y) / max(toEye.y, 0.05));
    float radius = length(place.xz);

    // Streaks wind down the side, and into the whirlpool on top.
    float wind = atan(place.z, place.x) * 3.0 - 7.0 * _InTime + mix(place.y * 7.0, radius * 11.0, isTop);
    float swirl = sin(wind + 0.8 * sin(place.y * 5.0 + place.x * 4.0 + 3.0 * _Wobblers));
    float streaks = Saturate(_StepVal / kStreaky * 1.3);
    vec3 unblended = mix(_BaseColorLinear.rgb, _IngredientColor1Linear.rgb, smoothstep(0.1, 0.6, swirl));
    vec3 albedo = mix(_ResultColorLinear.rgb, unblended, streaks);

    float whirlpool = isTop * _WobbleAmount * (1.0 - smoothstep(0.0, 0.6, radius));
    float froth = (1.0 - isTop) * (1.0 - smoothstep(0.03, 0.1, below)) + 0.3 * _WobbleAmount * smoothstep(0.7, 0.95, swirl);
    albedo = mix(albedo, vec3(1.0), 0.25 * froth) * mix(vec3(1.0), Hue(albedo) * 0.55, whirlpool);

    vec2 slope = -place.xz * (whirlpool * 2.5 + 0.3 * _WobbleAmount * swirl);
    vec3 normal = normalize(mix(vNormal, vec3(slope.x, 1.0, slope.y), isTop));
    vec3 lit = Diffuse(albedo, normal, toEye, vec2(1.0)) + albedo * 0.1;
    result = vec4(Display(lit + Highlight(dot(normal, Halfway(toEye)), 0.7, isTop)), 1.0);

    // So that pieces sink into the surface, and not into the far wall.
    vec4 clip = uWorldToClip * vec4(vFloor.xyz + place, 1.0);
    gl_FragDepth = 0.5 + 0.5 * clip.z / clip.w;
}
#endif
