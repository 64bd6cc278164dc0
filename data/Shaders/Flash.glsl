// A coat of _Color as strong as _Fade. With _Rim it gathers at the outline.
/*{ "blend": "Additive", "_Fade": 0, "_Rim": 0 }*/
#include "Glow"

#ifdef FRAGMENT
uniform float _Fade;
uniform float _Rim;

void main() { result = vec4(_Color.rgb, _Color.a * _Fade * mix(0.4, min(2.0 * Rim(), 1.0), _Rim)); }
#endif
