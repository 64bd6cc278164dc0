// A client's face, with one product put on by a pose: _MaskTex says where, and _Sweep how far the tool has come.
/*{
    "_Gloss": 0.28, "_ClientLight": 1, "_Sweep": 0,
    "_MarkingsTex": "clients/face/markings", "_EdgesTex": "clients/face/edges", "_OrderTex": "clients/face/order",
    "_MaskTex": "clients/masks/cheeks", "_AfterColor": "#F7488F", "_UseGlitter": 0, "_SparkleColor": "#FFFFFF"
}*/
#include "Makeup"

VARYING float vMarbling;

uniform sampler2D _MaskTex;   // Red: a face mask. Green: the lips. Blue: the cheeks. Alpha: the eyelids.
uniform sampler2D _OrderTex;  // For each of those, the _Sweep at which the tool reaches this point.
uniform vec4 _AfterColorLinear;
uniform vec4 _SparkleColorLinear;
uniform float _UseGlitter;
uniform float _Sweep;

#ifdef VERTEX
void main() {
    PassOnFeatures();
    vMarbling = Marbling();
}
#else
// Cream and lipstick have an edge; powder builds up.
const vec4 kSettlingRate = vec4(22.0, 40.0, 10.0, 16.0);
const vec4 kHeadStart = vec4(0.5, 0.5, 0.2, 0.3);

void main() {
    Face face = BareFace();
    vec4 arrived = clamp((_Sweep - texture(_OrderTex, vUv)) * kSettlingRate + kHeadStart, 0.0, 1.0);
    vec4 amounts = texture(_MaskTex, vUv) * arrived;
    amounts.a *= OnEyelid(face);

    vec3 color = _AfterColorLinear.rgb * vMarbling;
    AddBlush(face, color, amounts.b);
    AddEyeShadow(face, color, amounts.a);
    AddLipstick(face, color, amounts.g);
    AddShading(face, amounts.g);
    AddFaceMask(face, color, amounts.r);
    AddGlitter(face, _SparkleColorLinear.rgb, _UseGlitter * dot(amounts, vec4(0.45, 1.0, 0.5, 1.0)));
    result = Finish(face);
}
#endif
