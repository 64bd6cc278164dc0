// Painted, for large matt planes such as the counter and the wall: lit at the vertices, with no rim and no highlight.
#include "Lighting"

VARYING vec2 uv;
VARYING vec3 light;  // sRGB, so that it multiplies the picture as it is.

#ifdef VERTEX
uniform vec4 _ColorLinear;

void main() {
    vec3 albedo = aColor.rgb * _ColorLinear.rgb;
    light = pow(albedo * Irradiance(Hue(albedo), WorldNormal(), clamp(aLight, 0.0, 1.0)), vec3(1.0 / 2.2));
    uv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

const float kSrgbShoulder = 0.9;  // Where Display begins to ease towards white.

void main() {
    vec3 color = texture(_MainTex, uv).rgb * light;
    vec3 over = clamp(color - kSrgbShoulder, 0.0, 0.25);
    result = vec4(min(color, kSrgbShoulder) + over * (0.72 - 1.4 * over), 1.0);
}
#endif
