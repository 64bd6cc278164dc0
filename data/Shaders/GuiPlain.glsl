// A plain colour in the interface.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "Gui"

VARYING vec4 tint;

#ifdef VERTEX
void main() {
    tint = Greyed(aColor, aExtra.x);
    gl_Position = ToClip(WorldPosition());
}
#else
void main() { result = tint; }
#endif
