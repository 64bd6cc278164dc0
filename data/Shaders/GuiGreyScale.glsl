// A picture in the interface that loses _GreyScale of its colour.
/*{ "blend": "Alpha", "cull": "None", "_GreyScale": 0 }*/
#include "Gui"

VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX
void main() {
    uv = aUv;
    tint = aColor;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform float _GreyScale;

void main() { result = Greyed(texture(_MainTex, uv) * tint, _GreyScale); }
#endif
