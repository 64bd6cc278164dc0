// Mirrors broad bands of light that are not there.
/*{ "_Gloss": 0.9 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    vec3 mirrored = reflect(-vToEye, normal);
    float phase = mirrored.x * 3.2 + mirrored.y * 1.6 + 3.0;
    float facing = dot(normal, Halfway(vToEye));
    // Where the normal turns within a pixel, on a thin chain or a far rim, the bands and the hot spot would land on
    // other pixels in every frame and flicker, so there they give way to their average.
    float steady = 1.0 - smoothstep(0.8, 2.4, fwidth(phase));
    float band = mix(0.5, smoothstep(-0.6, 0.7, sin(phase)), steady);
    float hotspot = 1.0 - smoothstep(0.012, 0.05, fwidth(facing));
    vec3 lit = vAlbedo * mix(Hue(vAlbedo) * 0.5, vec3(1.35), band) * (0.5 + 0.5 * vSeen.x);
    result = vec4(Display(lit + vSeen.y * Highlight(facing, _Gloss, hotspot)), _ColorLinear.a);
}
#endif
