// A client's bare face, with pimples as far as _ApplyMakeup, and a green tinge that _Nausea raises from her chin.
/*{
    "_Gloss": 0.28, "_ClientLight": 1, "_ApplyMakeup": 0, "_Nausea": 0,
    "_MarkingsTex": "clients/face/markings", "_EdgesTex": "clients/face/edges", "_PimplesTex": "clients/peel/pimples"
}*/
#include "Features"

uniform sampler2D _PimplesTex;  // The slope of the skin, the pale tips and the soreness.
uniform float _ApplyMakeup;
uniform float _Nausea;

#ifdef VERTEX
void main() { PassOnFeatures(); }
#else
// Linear colours; all but the tip multiply the skin.
const vec3 kSore = vec3(1.0, 0.26, 0.26);
const vec3 kQueasy = vec3(0.62, 1.1, 0.55);
const vec3 kTip = vec3(1.0, 0.88, 0.62);

void main() {
    Face face = BareFace();
    vec4 pimples = texture(_PimplesTex, vUv);
    float sore = pimples.a * _ApplyMakeup;
    face.albedo *= mix(vec3(1.0), kQueasy, smoothstep(0.0, 0.3, _Nausea * 0.85 - vUv.y) * (1.0 - sore));
    face.albedo = mix(face.albedo * mix(vec3(1.0), kSore, sore), kTip, pimples.b * _ApplyMakeup);
    face.normal = normalize(face.normal + vec3(pimples.rg * 2.0 - 1.0, 0.0) * sore);
    face.gloss = mix(face.gloss, 0.9, sore * sore);
    AddShading(face, 0.0);
    result = Finish(face);
}
#endif
