// How each kind of product lies on a face. Colours are linear, and `amount` is how much of it is on this pixel.
#include "Features"

#ifdef VERTEX
uniform sampler2D _AfterTex;  // The product's own pattern. Only its light and dark show, so the colour stays true.

float Marbling() {
    const float kSmallestLevel = 16.0;
    return 1.0 + 0.3 * (textureLod(_AfterTex, aUv, 2.0).g - textureLod(_AfterTex, aUv, kSmallestLevel).g);
}
#else
// A pale powder takes on the skin's warmth, or it would look ashen on dark skin; a dark one is brightened, or it would
// look like a bruise.
void AddBlush(inout Face face, vec3 color, float amount) {
    float paleness = Saturate(1.6 * min(color.r, min(color.g, color.b)));
    vec3 powder = mix(color, Hue(color), 0.4) * mix(vec3(1.0), min(1.35 * sqrt(face.albedo), 1.0), paleness);
    face.albedo = mix(face.albedo, powder, 0.68 * amount);
}

void AddEyeShadow(inout Face face, vec3 color, float amount) {
    face.albedo = mix(face.albedo, color * mix(1.2, 0.8, amount), Saturate(1.25 * amount) * 0.95);
}

void AddLipstick(inout Face face, vec3 color, float amount) {
    face.albedo = mix(face.albedo, color, amount);
    face.gloss = mix(face.gloss, 0.95, amount);
    face.shine += 0.55 * amount * face.markings.a;
}

// A thick cream: the slope of its thickness bends the light along its rim and its ripples.
void AddFaceMask(inout Face face, vec3 color, float amount) {
    const float kDepth = 0.036;
    float cover = smoothstep(0.1, 0.3, amount);
    vec2 slope = vec2(dFdx(amount), dFdy(amount)) * (kDepth / face.pixelSize);
    face.normal = normalize(face.normal - vec3(clamp(slope, -0.7, 0.7), 0.0));
    face.albedo = mix(face.albedo, color * min(0.66 + 0.45 * amount, 1.0), cover);
    face.gloss = mix(face.gloss, 0.9, cover);
    face.shine += 0.25 * cover * face.markings.a;
}

// One flake in some of the squares of a grid, each flashing in its own time and as she moves.
void AddGlitter(inout Face face, vec3 color, float amount) {
    const float kFlakesAcross = 120.0;
    vec2 grid = vUv * kFlakesAcross;
    vec3 dice = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
    dice += dot(dice, dice.yxz + 33.33);
    dice = fract((dice.xxy + dice.yzz) * dice.zyx);

    vec2 fromFlake = fract(grid) - 0.3 - 0.4 * dice.xy;
    float flake = Saturate(1.3 - 9.0 * dot(fromFlake, fromFlake)) * step(dice.z, 0.5 * amount - 0.03);
    float flash = abs(fract(dice.x * 7.0 + uTime * 0.6 + face.normal.x * 3.0) * 2.0 - 1.0);
    flash *= flash;
    face.shine += mix(color, vec3(1.0), 0.25 + 0.6 * flash) * (flake * min(0.2 + amount, 1.0) * (0.15 + 1.3 * flash * flash));
}
#endif
