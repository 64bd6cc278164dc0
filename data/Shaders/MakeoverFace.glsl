// A face in a whole look at once. _Color tints the skin, and _ApplyMakeup fades the look in.
/*{
    "_Gloss": 0.28, "_ClientLight": 1, "_ApplyMakeup": 0,
    "_MarkingsTex": "clients/face/markings", "_EdgesTex": "clients/face/edges", "_MaskTex": "clients/masks/all"
}*/
#include "Makeup"

uniform sampler2D _MaskTex;  // Green: the lips. Blue: the cheeks. Alpha: the eyelids.
uniform vec4 _ColorLinear;
uniform vec4 _ColEyesLinear;
uniform vec4 _ColLipsLinear;
uniform vec4 _ColBlushLinear;
uniform vec4 _ColEyelinerLinear;
uniform float _ApplyMakeup;

#ifdef VERTEX
void main() {
    PassOnFeatures();
    vSkin *= _ColorLinear.rgb;
}
#else
const float kLinerReach = 1.55;  // Of the lash line's own thickness.

void main() {
    Face face = BareFace();
    vec4 amounts = texture(_MaskTex, vUv) * _ApplyMakeup;
    float onLid = OnEyelid(face);

    AddBlush(face, _ColBlushLinear.rgb, 0.8 * amounts.b);
    AddEyeShadow(face, _ColEyesLinear.rgb, amounts.a * onLid);
    AddLipstick(face, _ColLipsLinear.rgb, amounts.g);
    float liner = face.isEye * onLid * Inside(face, vEdges.x - kLinerReach * vEdges.z);
    face.albedo = mix(face.albedo, _ColEyelinerLinear.rgb, liner * _ApplyMakeup);
    AddShading(face, amounts.g);
    result = Finish(face);
}
#endif
