// Like Toy, with a picture multiplied in.
/*{ "_Gloss": 0.5 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    vec3 albedo = vAlbedo * ToLinear(texture(_MainTex, vUv).rgb);
    result = vec4(Display(Diffuse(albedo, normal, vToEye, vSeen) + Shine(normal)), _ColorLinear.a);
}
#endif
