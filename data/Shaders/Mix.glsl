// The mix in the bowl. IngredientBowl says what is in it, and MixSurface how it moves.
/*{
    "_BaseColor": "#F7488F", "_ResultColor": "#F7488F", "_SparkleColor": "#F7488F", "_OldSparkleColor": "#F7488F",
    "_BaseGlossiness": 0.8, "_ResultGlossiness": 0.8, "_UseViscocity": 1, "_Solidness": 1, "_BorderDistance": 0.25,
    "_SwirlProgress": 1, "_SwirlScale": 1, "_Plane": [0, 0, 0, 0.92], "_Ripple": [0, 0, 100, 0],
    "_DollopTex": "props/mix_dollops", "_LumpTex": "props/mix_lumps", "_StarTex": "props/mix_stars",
    "_FleckTex": "props/mix_flecks"
}*/
#include "Wet"

VARYING vec2 vDisc;  // -1..1.
VARYING vec2 vTurned;  // The same, going round with the mix.
VARYING vec2 vWinding;  // The axis of that turn and a twist, which winds what has been added into threads.
VARYING vec3 vUp;
VARYING vec3 vToEye;
VARYING vec2 vSeen;
VARYING float vTongue;  // 1 where it is stretched over the rim.
VARYING float vShore;  // 1 where it meets the bowl.

uniform vec4 _Motion;  // How far the group is mixed; how far any has been; the turn, in radians; how hard it is stirred.

uniform float _Progress;

// `axis` is the cosine and the sine of the angle.
vec2 Turned(vec2 p, vec2 axis) { return mat2(axis.x, axis.y, -axis.y, axis.x) * p; }

#ifdef VERTEX
uniform vec4 _Plane;  // Its slope along x and z, its depth in the middle, and the height of the rim.

const float kRadius = 1.39;

void main() {
    vDisc = aUv * 2.0 - 1.0;
    float reach = length(vDisc);
    float depth = clamp(_Plane.z + dot(_Plane.xy, aPosition.xz), 0.0, _Plane.w);
    float whirl = 0.1 * _Motion.w * min(depth * 2.0, 1.0) * (reach * reach - 0.7);

    // Where it has reached the rim, which is rounded outwards, a tongue of it runs over.
    float steepness = length(_Plane.xy) + 0.0001;
    float brimming = smoothstep(-0.08, 0.0, _Plane.z + steepness * kRadius - _Plane.w);
    float tongue = brimming * smoothstep(0.955, 1.0, dot(vDisc, _Plane.xy) / (steepness * max(reach, 0.01)));
    float flare = 1.0 + 0.035 * smoothstep(0.75, 1.0, depth / _Plane.w) + 0.17 * tongue * smoothstep(0.88, 1.0, reach);
    depth = mix(depth, _Plane.w + 0.06, tongue * smoothstep(0.8, 0.93, reach));
    vec3 position = (uObjectToWorld * vec4(aPosition.x * flare, depth + whirl, aPosition.z * flare, 1.0)).xyz;

    vShore = reach / (1.0 - 0.26 / (1.0 + 9.0 * depth) + 0.03 * depth + 0.2 * tongue);
    float winding = _Motion.z - max(_Motion.x, _Progress) * 7.0 * (1.0 - reach);
    vWinding = vec2(cos(winding), sin(winding));
    vTurned = Turned(vDisc, vec2(cos(_Motion.z), sin(_Motion.z)));
    vTongue = tongue * smoothstep(0.7, 0.9, reach);
    vUp = normalize(uNormalToWorld * vec3(-_Plane.x, 1.0, -_Plane.y));
    vToEye = normalize(uEye - position);
    vSeen = mix(clamp(aLight, 0.0, 1.0), vec2(1.0), 0.45);
    gl_Position = ToClip(position);
}
#else
uniform sampler2D _DollopTex, _LumpTex, _StarTex, _Splat;
uniform vec4 _BaseColorLinear, _ResultColorLinear, _SparkleColorLinear, _OldSparkleColorLinear;
uniform vec4 _IngredientColor1Linear, _IngredientColor2Linear, _IngredientColor3Linear;
uniform float _BaseGlossiness, _ResultGlossiness, _Ingredient1Glossiness, _Ingredient2Glossiness, _Ingredient3Glossiness;
uniform float _BaseMetallic, _ResultMetallic, _Ingredient1Metallic, _Ingredient2Metallic, _Ingredient3Metallic;
uniform float _UseGlitterBase, _UseGlitterResult, _UseGlitterR, _UseGlitterG, _UseGlitterB;
uniform float _UseViscocity, _Solidness, _BorderDistance, _Chunkiness, _SwirlProgress, _SwirlScale;
uniform vec4 _Spread;  // How much of each slot's ingredient has come.
uniform vec4 _Ripple;  // Where something fell in, and how many seconds ago.
uniform vec4 _Inflow;  // Where a stream lands, and how strongly.

const vec3 kCream = vec3(1.0, 0.9, 0.92);
const float kStep = 0.01;
const float kLiquidBorder = 0.13;
const float kPasteBorder = 0.25;

struct Paint {
    vec3 albedo;
    vec3 finish;  // Gloss, metallic, glitter.
};

Paint Mixed(Paint under, vec4 color, vec3 finish, float share) {
    return Paint(mix(under.albedo, color.rgb, share), mix(under.finish, finish, share));
}

// Near enough to a sine, and far cheaper on a software renderer.
float Wave(float radians) {
    float phase = fract(radians * 0.159155) * 2.0 - 1.0;
    return 4.0 * phase * (abs(phase) - 1.0);
}

// For each slot, how far within its dollop a point lies; negative outside.
vec3 Inside(vec2 uv) { return _Spread.rgb - 2.0 * texture(_DollopTex, uv).rgb - 0.03; }

float Mound(vec3 inside, vec3 bulk) {
    vec3 heights = smoothstep(-0.06, 0.4, inside) * bulk;
    return max(heights.r, max(heights.g, heights.b));
}

// The slope of the rings round a fallen piece and round a stream.
vec2 Rings(float runniness) {
    vec2 fromDrop = vDisc - _Ripple.xy, fromStream = vDisc - _Inflow.xy;
    float drop = length(fromDrop) + 0.01, stream = length(fromStream) + 0.01;
    float behind = _Ripple.z * 1.3 + 0.15 - drop;
    float dropWave = Wave(behind * 24.0) * Saturate(behind * 8.0) * Saturate(1.0 - behind * 1.6) * Saturate(1.0 - _Ripple.z);
    float streamWave = Wave(stream * 27.0 - uTime * 11.0) * Saturate(1.0 - stream * 1.3) * _Inflow.z;
    return (fromDrop * (dropWave / drop) + fromStream * (streamWave / stream)) * (0.25 + 0.15 * runniness);
}

void main() {
    float blend = max(_Motion.x, _Progress), swirl = _Motion.y;
    float paste = _UseViscocity * Saturate((_BorderDistance - kLiquidBorder) / (kPasteBorder - kLiquidBorder));
    float lively = max(_Motion.w, _Chunkiness * _SwirlProgress * _SwirlScale);
    float reach = length(vDisc) + 0.001;
    vec2 outwards = vDisc / reach;

    vec2 wound = Turned(vDisc, vWinding) * 0.5 + 0.5;
    vec3 lump = texture(_LumpTex, wound).rgb - 0.5;
    vec3 inside = Inside(wound);
    vec3 glittery = vec3(_UseGlitterR, _UseGlitterG, _UseGlitterB);
    vec3 cover = max(clamp(inside * mix(vec3(16.0), vec3(1.3), glittery), 0.0, 1.0), texture(_Splat, wound).rgb);

    Paint paint = Paint(_BaseColorLinear.rgb, vec3(_BaseGlossiness, _BaseMetallic, _UseGlitterBase));
    paint = Mixed(paint, _ResultColorLinear, vec3(_ResultGlossiness, _ResultMetallic, _UseGlitterResult), blend);
    float unmixed = smoothstep(1.0, 0.45, blend);
    cover *= unmixed;
    paint = Mixed(paint, _IngredientColor1Linear, vec3(_Ingredient1Glossiness, _Ingredient1Metallic, glittery.r), cover.r);
    paint = Mixed(paint, _IngredientColor2Linear, vec3(_Ingredient2Glossiness, _Ingredient2Metallic, glittery.g), cover.g);
    paint = Mixed(paint, _IngredientColor3Linear, vec3(_Ingredient3Glossiness, _Ingredient3Metallic, glittery.b), cover.b);
    float covered = max(cover.r, max(cover.g, cover.b));

    // Two arms of a spiral, with a thread of cream along them and one of the last ingredient between.
    float angle = -atan(vTurned.y, vTurned.x);
    float arm = 2.0 * angle + reach * (21.0 - 6.5 * reach) + 0.5 * reach * Wave(3.0 * angle + reach * 5.0);
    float crest = Wave(arm), flank = Wave(arm + 1.5708);
    float marbling = swirl * (1.0 - covered) * (1.0 - vTongue) * smoothstep(1.02, 0.8, vShore);
    float thread = 0.955 * crest - 0.3 * flank - 0.07 * (1.0 + Wave(angle + reach * 6.0));
    vec3 sparkle = mix(_OldSparkleColorLinear.rgb, _SparkleColorLinear.rgb, blend);
    vec3 pale = sqrt(paint.albedo);
    paint.albedo = mix(paint.albedo, pale, marbling * 0.65 * smoothstep(-0.6, 0.9, crest) + (1.0 - swirl) * 0.5 * Saturate(lump.b + 0.1));
    paint.albedo = mix(paint.albedo, sparkle, marbling * 0.35 * smoothstep(0.84, 0.98, 0.52 * flank - 0.86 * crest));
    paint.albedo = mix(paint.albedo, mix(pale, kCream, 0.7), marbling * (0.95 - 0.2 * paste) * smoothstep(0.72, 0.86, thread));

    vec2 unwinding = vWinding * vec2(1.0, -1.0);
    vec2 across = outwards * (1.0 - 0.5 * reach) + vec2(outwards.y, -outwards.x) * (0.1 / max(reach, 0.15));
    vec2 slope = across * (flank * marbling * smoothstep(0.0, 0.2, reach) * (0.36 + 0.2 * paste + 0.1 * lively));
    slope += Turned(lump.rg, unwinding) * (0.3 * (1.0 - swirl) + paste * (0.25 * _Solidness + 0.9 * (1.0 - swirl)));
    slope += Rings(1.0 - paste) + vDisc * (0.2 - 0.26 * paste);  // A liquid is dished, a paste heaped.
    slope -= outwards * ((0.25 + 0.7 * paste) * smoothstep(1.0 - max(_BorderDistance, 0.05), 1.05, vShore));
    // A dollop stands proud of the rest.
    vec3 bulk = (1.0 - glittery) * unmixed;
    vec2 beside = vec2(Mound(Inside(wound + vec2(kStep, 0.0)), bulk), Mound(Inside(wound + vec2(0.0, kStep)), bulk));
    slope += Turned(beside - Mound(inside, bulk), unwinding) * 1.5;

    // Light from overhead shows little of so low a relief, so hollows and the edge also take a deeper colour.
    vec3 normal = normalize(vUp - vec3(slope.x, 0.0, slope.y));
    float shade = Saturate(dot(slope, vec2(-0.75, -0.65))) * 0.9 + 0.55 * smoothstep(0.78, 1.05, vShore);
    paint.albedo *= mix(vec3(1.0), 0.25 + 0.45 * Hue(paint.albedo), min(shade, 0.8));
    float gloss = paint.finish.x * (1.0 - 0.15 * paste);
    vec3 lit = Wet(paint.albedo, normal, vToEye, vSeen, gloss, paint.finish.y);

    float glitter = max(paint.finish.z, unmixed * dot(glittery, smoothstep(-0.7, 0.0, inside) * min(_Spread.rgb * 3.0, 1.0)));
    glitter = min(glitter, 1.0) * (1.0 - vTongue);
    vec2 star = texture(_StarTex, vDisc * 0.5 + 0.5).rg;
    float twinkle = Pulse(star.g * 5.0 + uTime * (0.3 + 0.25 * star.g)) * glitter;
    float stars = smoothstep(0.0, 0.1, star.r - 1.05 * (1.0 - twinkle) - 0.05) * smoothstep(0.95, 0.8, vShore);
    lit += mix(sparkle, vec3(1.0), 0.55) * (glitter * Flecks(vTurned * 0.55)) + 1.3 * stars;
    result = vec4(Display(lit), 1.0);
}
#endif
