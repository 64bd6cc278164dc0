// Glazed and plastic things, coloured by their vertices.
/*{ "_Gloss": 0.5 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    result = vec4(Display(Diffuse(vAlbedo, normal, vToEye, vSeen) + Shine(normal)), _ColorLinear.a);
}
#endif
