// The vertex stage of a pass over a whole picture, as Blit makes it.
#include "Vertex"

VARYING vec2 uv;
uniform sampler2D _MainTex;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
