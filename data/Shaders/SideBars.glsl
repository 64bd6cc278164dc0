// What a wide window shows beside the game: a calm wallpaper of `_MainTex`, on which the picture lies like a card.
/*{ "_Top": "#B79AEA", "_Bottom": "#F3A6CC", "_Shadow": "#5B2C78" }*/
#include "Picture"

#ifdef FRAGMENT
uniform vec4 _Top;
uniform vec4 _Bottom;
uniform vec4 _Shadow;
uniform float _WindowWidth;   // Both in window heights,
uniform float _PictureWidth;  // like all lengths here.

const float kTilesHigh = 5.0;
const float kPatternStrength = 0.16;
const float kRimWidth = 0.004;
const float kShadowReach = 0.03;
const float kShadowStrength = 0.4;

void main() {
    vec2 place = vec2((uv.x - 0.5) * _WindowWidth, uv.y);
    float fromPicture = abs(place.x) - _PictureWidth / 2.0;

    vec3 color = mix(_Bottom.rgb, _Top.rgb, uv.y);
    color = mix(color, vec3(1.0), kPatternStrength * texture(_MainTex, place * kTilesHigh).a);
    color = mix(color, _Shadow.rgb, kShadowStrength * exp(-fromPicture / kShadowReach));
    result = vec4(fromPicture < kRimWidth ? vec3(1.0) : color, 1.0);
}
#endif
