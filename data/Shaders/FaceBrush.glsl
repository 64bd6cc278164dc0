// A client's face under the player's brush: each product shows where _Splat has been painted within its region.
/*{
    "_Gloss": 0.28, "_ClientLight": 1, "_SplatFilterColor": "#FFFFFFFF",
    "_MarkingsTex": "clients/face/markings", "_EdgesTex": "clients/face/edges", "_MaskTex": "clients/masks/all",
    "_AfterColor": "#96D680", "_AfterColor2": "#E83568", "_AfterColor3": "#FF7C96", "_AfterColor4": "#B565C8",
    "_UseGlitter": 0, "_UseGlitter1": 0, "_UseGlitter2": 0, "_SparkleColor": "#FFF2D8"
}*/
#include "Makeup"

VARYING float vMarbling;

// In both, red is a face mask, green the lips, blue the cheeks and alpha the eyelids.
uniform sampler2D _MaskTex;
uniform sampler2D _Splat;
uniform vec4 _SplatFilterColor;  // The channels of _Splat that count.

uniform vec4 _AfterColorLinear;   // The face mask.
uniform vec4 _AfterColor2Linear;  // The lipstick, with _UseGlitter.
uniform vec4 _AfterColor3Linear;  // The blush, with _UseGlitter1.
uniform vec4 _AfterColor4Linear;  // The eye shadow, with _UseGlitter2.
uniform vec4 _SparkleColorLinear;
uniform float _UseGlitter;
uniform float _UseGlitter1;
uniform float _UseGlitter2;

#ifdef VERTEX
void main() {
    PassOnFeatures();
    vMarbling = Marbling();
}
#else
void main() {
    Face face = BareFace();
    vec4 amounts = min(texture(_MaskTex, vUv), texture(_Splat, vUv)) * _SplatFilterColor;
    amounts.a *= OnEyelid(face);

    AddBlush(face, _AfterColor3Linear.rgb, amounts.b);
    AddEyeShadow(face, _AfterColor4Linear.rgb, amounts.a);
    AddLipstick(face, _AfterColor2Linear.rgb, amounts.g);
    AddShading(face, amounts.g);
    AddFaceMask(face, _AfterColorLinear.rgb * vMarbling, amounts.r);
    AddGlitter(face, _SparkleColorLinear.rgb, dot(amounts.gba, vec3(_UseGlitter, 0.5 * _UseGlitter1, _UseGlitter2)));
    result = Finish(face);
}
#endif
