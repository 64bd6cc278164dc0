// Vertex colour times _Color times _MainTex. A material with a "blend" uses their alpha.
#include "Lighting"

VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    uv = aUv;
    tint = vec4(ToSrgb(aColor.rgb), aColor.a) * _Color;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() { result = texture(_MainTex, uv) * tint; }
#endif
