// A photo's colour filter. _Darks and _Lights tone the two ends of the picture, each as strongly as its alpha;
// _Edge does so towards the corners. _KeepReds spares what is vividly red or pink from _Saturation.
/*{ "_Saturation": 1, "_Contrast": 1, "_Gamma": 1, "_KeepReds": 0, "_Darks": "#00000000", "_Lights": "#FFFFFF00", "_Edge": "#00000000" }*/
#include "Picture"

#ifdef FRAGMENT
uniform float _Saturation, _Contrast, _Gamma, _KeepReds;
uniform vec4 _Darks, _Lights, _Edge;

float Lightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    float redness = smoothstep(0.12, 0.4, color.r - color.g) * smoothstep(-0.25, 0.0, color.b - color.g);
    color = mix(vec3(Lightness(color)), color, _Saturation + _KeepReds * redness);
    color = pow(clamp(color, 0.0, 1.0), vec3(_Gamma));
    color = mix(color, color * color * (3.0 - 2.0 * color), _Contrast - 1.0);

    // The toning keeps the picture's lightness, and spares the whites of her eyes and teeth.
    float outwards = distance(uv, vec2(0.5));
    float toning = _Lights.a * mix(0.7, 1.0, smoothstep(0.15, 0.4, outwards)) * (1.0 - smoothstep(0.9, 1.0, Lightness(color)));
    color = min(mix(color, color * _Lights.rgb / Lightness(_Lights.rgb), toning), 1.0);
    color = mix(color, 1.0 - (1.0 - color) * (1.0 - _Darks.rgb), _Darks.a);
    color = mix(color, _Edge.rgb, _Edge.a * smoothstep(0.3, 0.78, outwards));
    result = vec4(color, 1.0);
}
#endif
