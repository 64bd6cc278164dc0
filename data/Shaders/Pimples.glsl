// A second coat on a client's face: pimples as far as _ApplyMakeup, and a green tinge that _Nausea raises from her chin.
/*{ "blend": "Alpha", "pass": "Decal", "_ClientLight": 1, "_Gloss": 0.8, "_ApplyMakeup": 0, "_Nausea": 0, "_MainTex": "clients/peel/pimples" }*/
#include "Surface"

#ifdef FRAGMENT
uniform float _ApplyMakeup;
uniform float _Nausea;

void main() {
    const vec3 kSore = vec3(1.0, 0.24, 0.24), kTip = vec3(1.0, 0.88, 0.62), kGreen = vec3(0.25, 0.75, 0.12);
    vec4 pimples = texture(_MainTex, vUv);  // The slope, the pale tip and the soreness.
    float sore = pimples.a * _ApplyMakeup;
    float green = 0.3 * smoothstep(0.0, 0.3, _Nausea * 0.9 - vUv.y) * (1.0 - sore);

    vec3 normal = normalize(vNormal + vec3(pimples.rg * 2.0 - 1.0, 0.0));
    vec3 albedo = mix(kGreen, mix(vAlbedo * kSore, kTip, pimples.b), sore / max(sore + green, 0.001));
    result = vec4(Display(Diffuse(albedo, normal, vToEye, vSeen) + Shine(normal) * sore * sore), sore + green);
}
#endif
