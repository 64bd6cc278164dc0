// A picture on a control that is not interactable.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "Gui"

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
#else
uniform sampler2D _MainTex;

void main() { result = Greyed(texture(_MainTex, uv) * tint, greyness); }
#endif
