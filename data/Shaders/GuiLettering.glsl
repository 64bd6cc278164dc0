// Letters from a distance field, with an edge one pixel soft at any size.
/*{ "blend": "Alpha", "cull": "None" }*/
#include "Gui"

VARYING vec2 uv;
flat VARYING vec4 tint;
flat VARYING vec2 ramp;  // From the field's value to coverage.

#ifdef VERTEX
void main() {
    uv = aUv;
    tint = Greyed(aColor, aExtra.x);
    // However small the letter, its coverage must reach 0 where the field does.
    float sharpness = max(aExtra.z, 0.5 / aExtra.y);
    ramp = vec2(sharpness, 0.5 - aExtra.y * sharpness);
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

void main() { result = vec4(tint.rgb, tint.a * Saturate(texture(_MainTex, uv).a * ramp.x + ramp.y)); }
#endif
