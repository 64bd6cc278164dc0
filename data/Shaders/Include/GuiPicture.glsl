// The vertex stage of a picture that can be greyed out.
#include "Gui"

uniform sampler2D _MainTex;
VARYING vec2 uv;
VARYING vec4 tint;
flat VARYING float greyness;

#ifdef VERTEX
void main() {
    uv = aUv;
    tint = aColor;
    greyness = aExtra.x;
    gl_Position = ToClip(WorldPosition());
}
#endif
