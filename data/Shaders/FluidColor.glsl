// One frame of a fluid's colour: carried along by its velocity, faded, and painted where it is pushed.
#include "Picture"

#ifdef FRAGMENT
uniform highp sampler2D _VelocityField;
uniform vec2 _ForceOrigin;
uniform float _ForceExponent;
uniform float _FadePower;
uniform vec4 _PaintColor;

const float kFrameTime = 1.0 / 60.0;

void main() {
    vec4 carried = texture(_MainTex, uv - texture(_VelocityField, uv).xy * kFrameTime);
    float paint = exp(-_ForceExponent * min(distance(_ForceOrigin, uv), 2.0));
    result = mix(carried * _FadePower, _PaintColor, paint);
}
#endif
