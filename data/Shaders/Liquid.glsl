// A wet surface that mirrors a window.
/*{ "_Gloss": 0.9 }*/
#include "Surface"

#ifdef FRAGMENT
const vec3 kToWindow = normalize(vec3(-0.42, 0.88, 0.2));

void main() {
    vec3 normal = normalize(vNormal);
    vec3 albedo = vAlbedo * ToLinear(texture(_MainTex, vUv).rgb);
    float window = 0.38 * smoothstep(0.91, 0.95, dot(reflect(-vToEye, normal), kToWindow));
    result = vec4(Display(Diffuse(albedo, normal, vToEye, vSeen) + window + Shine(normal)), _ColorLinear.a);
}
#endif
