// The glow of things on the table: a flash as strong as the alpha of _Color or, with _Wave, a slow breath that
// invites a touch and leaves the thing its own colour.
/*{ "blend": "Alpha", "_Wave": 0 }*/
#include "Glow"

#ifdef FRAGMENT
uniform float _Wave;

const float kBreathSeconds = 1.5;

void main() {
    float breath = 0.5 - 0.5 * cos(6.2832 * uTime / kBreathSeconds);
    float blink = breath * (0.16 + 0.6 * Rim());
    float flash = 0.6 + 0.4 * Rim();
    result = vec4(_Color.rgb, _Color.a * mix(flash, blink, _Wave));
}
#endif
