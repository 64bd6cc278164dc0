// Mirrors broad bands of light that are not there.
/*{ "_Gloss": 0.9 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    vec3 mirrored = reflect(-vToEye, normal);
    float band = smoothstep(-0.6, 0.7, sin(mirrored.x * 3.2 + mirrored.y * 1.6 + 3.0));
    vec3 lit = vAlbedo * mix(Hue(vAlbedo) * 0.5, vec3(1.35), band) * (0.5 + 0.5 * vSeen.x);
    result = vec4(Display(lit + Shine(normal)), _ColorLinear.a);
}
#endif
