// The vertex stage and the inputs of a shader that lights each pixel.
#include "Lighting"

VARYING vec3 vNormal;
VARYING vec3 vToEye;  // Near enough to unit length.
VARYING vec3 vAlbedo;
VARYING vec2 vSeen;
VARYING vec2 vUv;
VARYING vec3 vTangent;

uniform vec4 _ColorLinear;
uniform float _Gloss;
uniform sampler2D _MainTex;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vToEye = normalize(uEye - position);
    vAlbedo = aColor.rgb * _ColorLinear.rgb;
    vSeen = clamp(aLight, 0.0, 1.0);
    vUv = aUv;
    vTangent = mat3(uObjectToWorld) * aTangent;
    gl_Position = ToClip(position);
}
#else
float Shine(vec3 normal) { return vSeen.y * Highlight(dot(normal, Halfway(vToEye)), _Gloss, 1.0); }
#endif
