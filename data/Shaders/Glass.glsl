// Clear face on and milky at the edge, with two streaks of light down upright walls.
/*{ "blend": "Premultiplied", "_Gloss": 0.9 }*/
#include "Surface"

#ifdef FRAGMENT
float Streak(float across, float middle, float inner, float outer) {
    return 1.0 - smoothstep(inner, outer, abs(across - middle));
}

void main() {
    vec3 normal = normalize(vNormal);
    float across = dot(normal, normalize(cross(vToEye, vec3(0.0, 1.0, 0.0))));
    float streaks = 0.7 * Streak(across, -0.58, 0.06, 0.11) + 0.35 * Streak(across, 0.72, 0.02, 0.05);
    float gleam = Saturate(streaks * (1.0 - smoothstep(0.3, 0.7, abs(normal.y))) + Shine(normal));
    float grazing = 1.0 - abs(dot(normal, vToEye));
    float alpha = Saturate(0.10 + 0.75 * grazing * grazing + gleam) * _ColorLinear.a;
    result = vec4(Display(mix(vAlbedo, vec3(1.2), gleam)), 1.0) * alpha;
}
#endif
