// Warm where the sun does not reach, from the blood underneath.
/*{ "_Gloss": 0.28, "_ClientLight": 1 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    vec3 lit = Diffuse(vAlbedo, normal, vToEye, vSeen) + vAlbedo * Blood(normal, vSeen);
    result = vec4(Display(lit + Shine(normal)), _ColorLinear.a);
}
#endif
