// Texture times vertex colour, for draw lists: the interface and particles.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "Vertex"

VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    uv = aUv;
    tint = aColor * _Color;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() { result = texture(_MainTex, uv) * tint; }
#endif
