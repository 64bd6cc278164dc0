// The glow of things on the table: a flash as strong as the alpha of _Color or, with _Wave, a slow breath that
// invites a touch and leaves the thing its own colour.
/*{ "blend": "Premultiplied", "_Wave": 0 }*/
#include "Glow"

#ifdef FRAGMENT
uniform float _Wave;

const float kBreathSeconds = 1.5;
const float kCover = 0.55;  // Below 1 it adds light, so the thing glows instead of fading.

void main() {
    float breath = 0.5 - 0.5 * cos(6.2832 * uTime / kBreathSeconds);
    float blink = breath * (0.15 + 0.55 * Rim());
    float flash = 0.45 + 0.4 * Rim();
    result = vec4(_Color.rgb, kCover) * _Color.a * mix(flash, blink, _Wave);
}
#endif
