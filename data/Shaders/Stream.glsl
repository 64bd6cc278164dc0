// Bends props/stream into falling liquid; see PourStream.
/*{ "_BaseColor": "#F7488F", "_BaseGlossiness": 0.8, "_Span": [0, 1, 1, 0.1], "_FleckTex": "props/mix_flecks" }*/
#include "Product"

VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec2 vFlowing;  // Round it and along it, moving with the liquid.

#ifdef VERTEX
uniform vec4 _Span;  // How far its end, its front and the surface lie under the source; its radius.
uniform vec4 _Drift;

void main() {
    float fallen = mix(_Span.x, _Span.y, -aPosition.y);
    float root = sqrt(fallen);
    float wave = root * 13.0 - uTime * 17.0;

    // It thins as it speeds up, heaps where it lands, and is rounded at both ends.
    float heap = smoothstep(0.28, -0.05, _Span.z - fallen);
    float girth = (0.7 + 0.8 / (1.0 + 5.0 * fallen) + 0.08 * root * sin(wave) + 1.1 * heap * heap) * _Span.w;
    float cap = 1.0 - Saturate(min(fallen - _Span.x, _Span.y - fallen) / _Span.w);
    vec3 outwards = vec3(aPosition.x, 0.0, aPosition.z);
    vec3 sway = vec3(sin(wave * 0.4), 0.0, cos(wave * 0.3)) * (0.012 * fallen);

    vec3 position = uObjectToWorld[3].xyz + _Drift.xyz * root + sway + outwards * (girth * sqrt(1.0 - cap * cap));
    position.y -= fallen;
    float upwards = heap + 0.22 * cos(wave) + 0.25 + 2.0 * cap * (aPosition.y > -0.5 ? 1.0 : 0.0);
    vNormal = normalize(outwards + vec3(0.0, upwards, 0.0));
    vToEye = normalize(uEye - position);
    vFlowing = vec2(aPosition.x * 0.1, root * 0.8 - uTime);
    gl_Position = ToClip(position);
}
#else
void main() { result = Product(0.0, vFlowing, normalize(vNormal), vToEye, vec2(1.0)); }
#endif
