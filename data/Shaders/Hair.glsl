// Highlights run across the strands. _MainTex is strand noise along u.
/*{ "_Gloss": 0.5, "_ClientLight": 1 }*/
#include "Surface"

#ifdef FRAGMENT
void main() {
    vec3 normal = normalize(vNormal);
    vec3 halfway = Halfway(vToEye);
    float strand = texture(_MainTex, vec2(vUv.x, 0.5)).r - 0.5;

    float along = dot(normalize(normalize(vTangent) + normal * (0.10 + 0.30 * strand)), halfway);
    float wide = 1.0 - along * along;
    wide *= wide;
    wide *= wide;
    wide *= wide;
    float narrow = wide * wide;
    narrow *= narrow;
    narrow *= narrow;

    vec3 tone = vAlbedo / (1.0 + 2.0 * dot(vAlbedo, vAlbedo));  // Pale hair would burn out.
    vec3 shine = narrow * (0.8 + strand) * (vec3(0.10, 0.075, 0.06) + 1.15 * tone) + wide * 0.35 * tone;
    shine *= _Gloss * vSeen.x * vSeen.y * Saturate(dot(normal, halfway));
    result = vec4(Display(Diffuse(vAlbedo * (1.0 + 0.5 * strand), normal, vToEye, vSeen) + shine), _ColorLinear.a);
}
#endif
